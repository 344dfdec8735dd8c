import QtQuick
import Kit

// A notice of the inbox.
NoticeRow {}
