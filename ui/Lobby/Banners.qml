import QtQuick
import Kit

Node {
    behaviour: "LobbyBannerController"

    // Stands in while there is no banner.
    Rectangle {
        objectName: "_defaultBanner"
        anchors { fill: parent; leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2 }
        radius: Theme.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.bannerStart }
            GradientStop { position: 1; color: Theme.bannerEnd }
        }

        Label { x: 32; width: 440; height: parent.height; role: Theme.Title; fit: true; term: "lobby_welcome" }
        Picture { x: parent.width - 164; y: 34; width: 128; height: 128; opacity: 0.2; sprite: "suit/spade" }
    }
    SnapList { objectName: "_list"; anchors.fill: parent; release: "speed" }
    // One dot for each banner, and one while there is none; the row stands in the middle.
    PageDots { objectName: "_dots"; x: (parent.width - width) / 2; y: parent.height - 36; count: 1; showsAlone: true }
}
