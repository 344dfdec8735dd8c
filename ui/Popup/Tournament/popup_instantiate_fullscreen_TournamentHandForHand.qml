import QtQuick
import Kit

// A banner at the top of the table, which plays on under it.
Node {
    behaviour: "TournamentHandForHandPopup"
    anchors.fill: parent

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        icon: "hourglass_top"
        term: "mtt_hand_for_hand"
        role: Theme.Strong
        textColor: Theme.gold
    }
}
