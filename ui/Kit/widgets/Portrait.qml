import QtQuick
import Kit

// An Avatar that finds a player's picture by its name.
Avatar {
    behaviour: "PlayerPortrait"

    Rectangle {
        objectName: "_goPortraitBlink"
        anchors.fill: parent
        visible: false
        radius: width / 2
        color: Qt.alpha(Theme.gold, 0.35)
        border.color: Theme.gold
        border.width: 4
    }
}
