import QtQuick
import Kit

// One prize: the mark of its kind and its amount, or the name of goods alone. Shared by every tournament screen. A
// cell that has the row to itself writes a ticket of a short name across it instead (`ticketWidth` above 0).
Row {
    property string behaviour: "TournamentPrizeItem"
    property alias role: text.role
    property real ticketWidth: 0

    height: 36
    spacing: 6

    Mark { objectName: "_imageMark"; anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26 }
    Label { id: text; objectName: "_textPrize"; height: parent.height; role: Theme.Strong; color: Theme.gold }
    Label {
        objectName: ticketWidth > 0 ? "_textCenterTicket" : ""
        width: ticketWidth
        height: parent.height
        visible: false
        role: Theme.Strong
        color: Theme.gold
        centered: true
        fit: true
    }
    Pill { objectName: "_goBubble"; anchors.verticalCenter: parent.verticalCenter; visible: false; term: "mtt_prize_bubble"; role: Theme.Small; color: Theme.raised }
}
