import QtQuick
import Kit

// A banner between the pot and the board; the table plays on under it.
Node {
    behaviour: "TournamentHandForHandPopup"
    anchors.fill: parent

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 466
        icon: "hourglass_top"
        term: "mtt_hand_for_hand"
        role: Theme.Strong
        textColor: Theme.gold
    }
}
