import QtQuick
import QtQuick.Layouts
import Kit

// A player's profile inside another screen. It starts hidden; UpdateInfo shows it.
Card {
    id: panel

    component Figure: Panel {
        property alias term: caption.term
        property alias valueName: value.objectName
        property alias valueColor: value.color

        implicitHeight: 112
        radius: Theme.smallRadius
        color: Theme.page

        Label { id: caption; x: 20; y: 14; width: parent.width - 2 * x; height: 32; role: Theme.Caption; color: Theme.secondary; fit: true; visible: term !== "" }
        Label { id: value; x: 20; y: caption.visible ? 50 : (parent.height - height) / 2; width: caption.width; height: 48; text: "-"; role: Theme.Heading; fit: true }
    }
    component Refusal: Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + Theme.gap
        icon: "error_outline"
        color: Theme.red
        visible: false
    }

    behaviour: "UserInfo_Panel"
    visible: false
    width: Theme.screenWidth - 2 * Theme.margin
    height: column.implicitHeight + 2 * Theme.margin

    VStack {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize

            Pill { objectName: "_textLevel"; anchors.verticalCenter: parent.verticalCenter; role: Theme.Small; text: "LV -" }
            Label { objectName: "_textNickName"; x: 110; width: parent.width - x - close.width; height: parent.height; role: Theme.Heading }
            IconButton { id: close; objectName: "_buttonClose"; x: parent.width - width + 12; icon: "close"; iconColor: Theme.secondary }
        }
        ToggleGroup {
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize

            Row {
                spacing: 8

                Chip { objectName: "_toggleGameHistory"; term: "common_nlh"; visible: false }
                Chip { objectName: "_toggleGameHistory"; term: "common_plo"; visible: false }
                Chip { objectName: "_toggleGameHistory"; term: "common_ofc"; visible: false }
                Chip { objectName: "_toggleGameHistory"; term: "profile_panel_tourney"; visible: false }
            }
        }
        EqualRow {
            Figure { term: "profile_panel_wins"; valueName: "_textWinPlayed" }
            // The biggest win goes without a label here: the panel's figure is the server's text, whatever the game.
            Figure { valueName: "_textBiggestPot"; valueColor: Theme.gold }
        }
        EqualRow {
            Layout.minimumHeight: Theme.buttonHeight

            Button { objectName: "_buttonFollow"; term: "profile_follow"; kind: Theme.Primary; visible: false }
            Button { objectName: "_buttonUnFollow"; term: "profile_unfollow"; visible: false }
            Button { objectName: "_buttonRelease"; term: "profile_unblock"; kind: Theme.Primary; visible: false }
            Button { objectName: "_buttonMessage"; term: "profile_message"; visible: false }
        }
        EqualRow {
            Button { objectName: "_buttonBlock"; term: "profile_block"; kind: Theme.Outline; visible: false }
            Button { objectName: "_buttonTransfer"; term: "profile_send_gold"; kind: Theme.Outline; visible: false }
        }
    }
    Refusal { objectName: "_goFollowErrorUI"; term: "profile_follow_refused" }
    Refusal { objectName: "_goBlockErrorUI"; term: "profile_block_refused" }
}
