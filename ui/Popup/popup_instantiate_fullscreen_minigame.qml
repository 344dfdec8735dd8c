import QtQuick
import Kit

// The wheel of the mini game, with its pointer, and the buttons that start and stop it.
Page {
    behaviour: "MiniGamePopup"
    titleTerm: "minigame_title"

    Picture {
        objectName: "_goMachine"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        width: 560
        height: 560
        sprite: "shop/wheel"
    }
    Picture { objectName: "_goArrow"; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 72; height: 72; sprite: "shop/wheel_pointer" }
    Paragraph { x: Theme.margin; width: parent.width - 2 * x; y: 760; term: "minigame_text"; centered: true; color: Theme.secondary }
    Button { objectName: "_buttonSpin"; x: Theme.margin; width: parent.width - 2 * x; y: parent.height - height - Theme.margin * 2; term: "minigame_spin"; kind: Theme.Primary }
    Button { objectName: "_buttonStop"; x: Theme.margin; width: parent.width - 2 * x; y: parent.height - height - Theme.margin * 2; term: "minigame_stop"; kind: Theme.Danger; visible: false }
}
