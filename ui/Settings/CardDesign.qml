import QtQuick
import Kit

// The four aces in one card design.
Node {
    id: sample

    property int design

    implicitWidth: 500
    implicitHeight: 120

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Repeater {
            model: ["spade", "clover", "heart", "diamond"]

            PlayingCard {
                required property string modelData

                width: 78
                sprite: modelData + "_ace_variation_" + sample.design
            }
        }
    }
}
