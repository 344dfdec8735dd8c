import QtQuick
import QtQuick.Layouts
import "../../Profile"
import Kit

MiniProfile {
    id: profile

    component Refusal: Pill {
        parent: profile.panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + Theme.gap
        icon: "error_outline"
        color: Theme.red
        visible: false
    }

    behaviour: "LobbyMiniProfilePopup"
    showsGameCaption: false
    winsTerm: "profile_mini_winplayed"

    games: ToggleGroup {
        width: parent.width
        height: Theme.touchSize

        EqualRow {
            width: parent.width
            spacing: 8

            Chip { objectName: "_toggleGameHistory"; term: "common_nlh"; visible: false }
            Chip { objectName: "_toggleGameHistory"; term: "common_plo"; visible: false }
            Chip { objectName: "_toggleGameHistory"; term: "common_ofc"; visible: false }
            Chip { objectName: "_toggleGameHistory"; term: "common_sng"; visible: false }
            Chip { objectName: "_toggleGameHistory"; term: "common_mtt"; visible: false }
        }
    }
    Refusal { objectName: "_goFollowErrorUI"; term: "profile_follow_refused" }
    Refusal { objectName: "_goBlockErrorUI"; term: "profile_block_refused" }

    // Keeps its height while the relation is still unknown.
    VStack {
        objectName: "_goTopButtons"
        Layout.fillWidth: true
        Layout.minimumHeight: 2 * Theme.buttonHeight + Theme.gap
        Layout.topMargin: Theme.gap
        spacing: Theme.gap

        EqualRow {
            Button { objectName: "_buttonFollow"; term: "profile_follow"; kind: Theme.Primary; visible: false }
            Button { objectName: "_buttonUnFollow"; term: "profile_unfollow"; visible: false }
            Button { objectName: "_buttonRelease"; term: "profile_unblock"; kind: Theme.Primary; visible: false }
            Button { objectName: "_buttonMessage"; term: "profile_message"; icon: "chat"; visible: false }
        }
        EqualRow {
            Button { objectName: "_buttonBlock"; term: "profile_block"; kind: Theme.Outline; visible: false }
            Button { objectName: "_buttonTransfer"; term: "profile_send_gold"; icon: "paid"; kind: Theme.Outline; visible: false }
        }
    }
}
