import QtQuick
import Kit

Node { width: nowhere.width }
