import QtQuick
import Kit

// A notice of a club, in a club's list of notices.
NoticeRow {
    lobbyInbox: false
}
