import QtQuick
import Kit

Panel {
    id: card

    property bool narrow: false

    behaviour: "MultiBtnCard"
    width: narrow ? 26 : 36
    height: narrow ? 46 : 52
    radius: 4
    color: Theme.cardFace

    Label {
        objectName: "_textRank"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        height: card.height / 2
        size: card.narrow ? 19 : 24
        font.weight: Font.Bold
        font.letterSpacing: -1
    }
    Picture {
        objectName: "_imageSuit"
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height / 2 + 1
        width: card.narrow ? 18 : 21
        height: width
        atlas: "table"
    }
}
