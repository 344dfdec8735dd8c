import QtQuick
import QtQuick.Layouts
import "../../Profile"
import Kit

Page {
    component Balance: Panel {
        property alias sprite: mark.sprite
        property alias term: caption.term
        property alias valueName: value.objectName

        implicitHeight: 112
        radius: Theme.smallRadius
        color: Theme.card

        Mark { id: mark; x: 20; y: 18; width: 28; height: 28 }
        Label { id: caption; x: 56; y: 14; width: parent.width - x - 20; height: 36; role: Theme.Caption; color: Theme.secondary; fit: true }
        Label { id: value; x: 20; y: 52; width: parent.width - 40; height: 46; text: "-"; role: Theme.Strong; size: 28; fit: true }
    }

    behaviour: "LobbyProfilePopup"
    titleTerm: "profile_title"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        Card {
            implicitHeight: 264

            Portrait { id: portrait; objectName: "_playerPortrait"; x: Theme.margin; y: Theme.margin; size: 152 }
            IconButton {
                objectName: "_btnChangeImage"
                x: portrait.x + portrait.width - width + 8
                y: portrait.y + portrait.height - height + 8
                icon: "photo_camera"
                fill: Theme.raised
            }
            Flag { objectName: "_imageFlag"; x: 200; y: 34 }
            Label { objectName: "_textNick"; x: 252; y: 22; width: parent.width - x - 84; height: 54; role: Theme.Heading }
            IconButton { objectName: "_btnChangeNickName"; x: parent.width - width - 12; y: 17; icon: "edit"; iconColor: Theme.secondary }
            Row {
                x: 200
                y: 80
                width: parent.width - x - Theme.margin
                height: 40
                spacing: Theme.gap

                Label { objectName: "_textUID"; height: parent.height; role: Theme.Caption; color: Theme.secondary }
                PlayerLabel { objectName: "_goTeamPro"; pro: true; anchors.verticalCenter: parent.verticalCenter; term: "profile_label_pro"; visible: false }
                PlayerLabel { objectName: "_goAmbassador"; anchors.verticalCenter: parent.verticalCenter; term: "profile_label_ambassador"; visible: false }
            }
            Pill { id: level; objectName: "_textLevel"; x: Theme.margin; y: 194; text: "Lv. 0"; role: Theme.Strong; color: Theme.raised }
            BarGauge { objectName: "_imageLevelGauge"; x: level.x + level.width + Theme.gap; y: 210; width: exp.x - x - Theme.gap; height: 14 }
            Label { id: exp; objectName: "_textExp"; x: parent.width - width - Theme.margin; y: 194; width: 130; height: level.height; text: "0.00%"; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        }
        EqualRow {
            spacing: Theme.gap

            Balance { sprite: "gold"; term: "common_gold"; valueName: "_textGold" }
            Balance { sprite: "jewel"; term: "profile_jewels"; valueName: "_textJewel" }
            Balance { sprite: "reward_point"; term: "profile_reward_points"; valueName: "_textRP" }
        }
        Segments {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap

            Segment { objectName: "_goLobbyGame"; term: "profile_lobby_games"; checked: true }
            Segment { objectName: "_goClubGame"; term: "profile_club_games" }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: tabs.height

            TabBar {
                id: tabs
                x: -Theme.margin
                width: parent.width + 2 * Theme.margin

                Tab { objectName: "_toggleGameType"; term: "common_nlh"; checked: true }
                Tab { objectName: "_toggleGameType"; term: "common_plo" }
                Tab { objectName: "_toggleGameType"; term: "common_ofc" }
                Tab { objectName: "_toggleGameType"; term: "common_mtt" }
                Tab { objectName: "_toggleGameType"; term: "common_sng" }
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize

            Label { width: parent.width - help.width; height: parent.height; term: "profile_statistics"; role: Theme.Heading }
            IconButton { id: help; objectName: "_btnQuestionMark"; x: parent.width - width + 8; icon: "help_outline"; iconColor: Theme.secondary }
        }
        ProfileGameInfo { objectName: "_gameInfoNLHPLO" }
        // Made when their kind of game is first chosen.
        Deferred {
            objectName: "_gameInfoOFC"
            Layout.fillWidth: true
            visible: false

            ProfileGameInfo { width: parent.width }
        }
        Deferred {
            objectName: "_gameInfoTourny"
            Layout.fillWidth: true
            visible: false

            ProfileGameInfo { width: parent.width; rateTerm: "profile_tournament_win" }
        }
    }
}
