import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "TournamentLeaderBoardPopup"
    titleTerm: "treg_lb_title"
    closable: false
    actions: [
        IconButton { objectName: "_buttonQuestion"; icon: "help_outline"; iconColor: Theme.secondary },
        IconButton { objectName: "_buttonPrize"; icon: "redeem"; iconColor: Theme.gold },
        IconButton { objectName: "_buttonExit"; icon: "close"; iconColor: Theme.secondary }
    ]

    Label { objectName: "_textPreiod"; x: Theme.margin; y: 8; width: parent.width - 2 * Theme.margin; height: 48; role: Theme.Caption; color: Theme.secondary; fit: true }
    LiveLeaderBoardRow { objectName: "_myLeaderBoardInfo"; own: true; x: Theme.margin; y: 60; width: parent.width - 2 * Theme.margin }
    RecyclingList {
        objectName: "_scroll"
        anchors { fill: parent; topMargin: 176 }
        padding: Theme.gap
        sidePadding: Theme.margin
        spacing: 8
        rowSize: 104
    }
    Node {
        objectName: "_goData"
        anchors { fill: parent; topMargin: 176 }
        EmptyState { anchors.centerIn: parent; labelName: "_textDataText"; icon: "leaderboard" }
    }
    Rectangle {
        objectName: "_goEndOfEvent"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin
        height: 96
        radius: Theme.radius
        color: Theme.raised
        border.color: Theme.gold
        Label { x: Theme.margin; width: parent.width - 2 * Theme.margin - 64; height: parent.height; term: "treg_lb_ended"; role: Theme.Strong; color: Theme.gold }
        IconButton { objectName: "_buttonEventEnd"; x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter; icon: "close"; iconColor: Theme.secondary }
    }
    component Sheet: Panel {
        property alias textTerm: sheetText.term
        default property alias extra: sheetBox.data
        anchors.fill: parent
        color: Theme.scrim
        Blocker {}
        Rectangle {
            id: sheetBox
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: sheetText.implicitHeight + 176
            radius: Theme.dialogRadius
            color: Theme.card
            border.color: Theme.line
            Paragraph { id: sheetText; x: 32; y: 32; width: parent.width - 64 }
        }
    }
    Sheet {
        objectName: "_goHelp"
        textTerm: "treg_lb_help"
        Button { objectName: "_buttonHelpClose"; term: "common_ok"; x: 32; y: parent.height - height - 32; width: parent.width - 64 }
    }
    Sheet {
        objectName: "_goPrizeTips"
        textTerm: "treg_lb_prizes"
        Button { objectName: "_buttonPrizeClose"; term: "common_ok"; x: 32; y: parent.height - height - 32; width: parent.width - 64 }
    }
}
