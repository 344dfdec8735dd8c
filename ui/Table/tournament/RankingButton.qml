import QtQuick
import Kit

Tappable {
    id: button

    property bool highlighted

    behaviour: "TounamentRankingButton"
    width: 124
    height: 64
    fill: highlighted ? Theme.gold : Theme.card

    Column {
        anchors.centerIn: parent
        width: parent.width - 16

        Label {
            objectName: "_textTitle"
            width: parent.width
            text: "-"
            role: Theme.Small
            color: button.highlighted ? Theme.textOnGold : Theme.secondary
            centered: true
        }
        Label {
            objectName: "_textRanking"
            width: parent.width
            text: "- / -"
            role: Theme.Strong
            size: 22
            color: button.highlighted ? Theme.textOnGold : Theme.text
            centered: true
            fit: true
        }
    }
}
