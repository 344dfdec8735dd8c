import QtQuick
import QtQuick.Layouts
import Kit
import "Tournament"

// The rake race of the table's stakes: its period, the player's own line, and the ranking.
Page {
    behaviour: "RakeRacePopup"
    titleTerm: "rakerace_title"
    actions: IconButton { objectName: "_buttonHelp"; icon: "help_outline" }

    Column {
        id: head
        width: parent.width
        topPadding: Theme.gap
        spacing: Theme.gap

        Row {
            x: Theme.margin
            spacing: Theme.gap

            Pill { objectName: "_textLevel"; role: Theme.Strong; color: Theme.green }
        }
        Label { objectName: "_textPreiod"; x: Theme.margin; width: parent.width - 2 * x; role: Theme.Caption; height: 36; fit: true }
        LiveLeaderBoardRow { objectName: "_myLeaderBoardInfo"; own: true; x: Theme.margin; width: parent.width - 2 * Theme.margin }
        Divider { width: parent.width }
    }
    RecyclingList {
        objectName: "_list"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        sidePadding: Theme.margin
        spacing: 8
        rowSize: 104
    }
    EmptyState { objectName: "_goData"; labelName: "_textDataText"; anchors.centerIn: parent; anchors.verticalCenterOffset: 120; icon: "emoji_events"; visible: false }

    Rectangle {
        objectName: "_goEndOfEvent"
        anchors.fill: parent
        color: Theme.scrim
        visible: false

        Blocker {}
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: endColumn.height + 2 * Theme.margin
            radius: Theme.dialogRadius

            Column {
                id: endColumn
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * x
                spacing: Theme.margin

                Icon { width: parent.width; name: "flag"; size: 80; color: Theme.gold }
                Paragraph { width: parent.width; term: "rakerace_ended"; centered: true }
                Button { objectName: "_buttonEndOK"; width: parent.width; term: "common_ok"; kind: Theme.Primary }
            }
        }
    }
    Rectangle {
        objectName: "_goHelp"
        anchors.fill: parent
        color: Theme.scrim
        visible: false

        Blocker {}
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: helpColumn.height + 2 * Theme.margin
            radius: Theme.dialogRadius

            Column {
                id: helpColumn
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * x
                spacing: Theme.margin

                Label { width: parent.width; term: "rakerace_help_title"; role: Theme.Title }
                Paragraph { width: parent.width; term: "rakerace_help_body"; color: Theme.secondary }
                Button { objectName: "_buttonHelpClose"; width: parent.width; term: "common_close" }
            }
        }
    }
}
