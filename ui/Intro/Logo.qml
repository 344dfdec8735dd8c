import QtQuick
import Kit

Node {
    width: 560
    height: 360

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 240; sprite: "brand/logo" }
    // Letter spacing also follows the last letter, which the padding makes up for.
    Label {
        y: 246
        width: parent.width
        leftPadding: font.letterSpacing
        text: "VELTRANE"
        role: Theme.Display
        size: 60
        font.letterSpacing: 10
        centered: true
    }
    Label {
        y: 322
        width: parent.width
        leftPadding: font.letterSpacing
        text: "POKER"
        role: Theme.Strong
        size: 22
        font.letterSpacing: 14
        color: Theme.gold
        centered: true
    }
}
