import QtQuick
import Kit

// Suits are in the order of their card values.
Node {
    id: counter

    readonly property var suits: ["club", "diamond", "heart", "spade"]

    behaviour: "CardCountController"
    width: Theme.screenWidth

    Tappable {
        objectName: "_goPreviewBtn"
        x: parent.width - width - 14
        width: 292
        height: 36
        radius: height / 2
        fill: Theme.card

        Repeater {
            model: counter.suits

            Node {
                required property int index
                required property string modelData

                x: 14 + index * 62

                Picture { y: 8; width: 20; height: 20; sprite: "suit/" + parent.modelData }
                Label { objectName: "_cardCount"; x: 25; height: 36; role: Theme.Strong; size: 22; color: Theme.gold }
            }
        }
        Icon { x: parent.width - 34; y: 4; size: 28; name: "expand_more"; color: Theme.secondary }
    }
    Tappable {
        objectName: "_goSlideUI"
        x: parent.width - width - 14
        width: 692
        height: 244
        visible: false
        radius: Theme.radius
        fill: Theme.raised
        border.color: Theme.line
        border.width: 2

        Icon { x: parent.width - 48; y: 10; size: 32; name: "expand_less"; color: Theme.secondary }
        Repeater {
            model: counter.suits

            Node {
                required property int index
                required property string modelData

                x: Theme.margin
                y: 50 + index * 46

                Picture { y: 7; width: 28; height: 28; sprite: "suit/" + parent.modelData }
                Label { objectName: "_cardSlideUICount"; x: 38; height: 42; role: Theme.Strong }
                Repeater {
                    model: ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]

                    Rectangle {
                        required property int index
                        required property string modelData

                        x: 92 + index * 43
                        width: 40
                        height: 42
                        radius: 8
                        color: Theme.tagFold

                        Label { objectName: "_rankMark"; anchors.centerIn: parent; text: parent.modelData; role: Theme.Strong; size: 22 }
                    }
                }
            }
        }
    }
}
