import QtQuick
import QtQuick.Layouts
import Kit

// A union's menu: its name and id, and what the player's role in the club may do with it.
Dialog {
    id: menu
    behaviour: "UnionMenuPopup"
    titleName: "_textUnionName"
    // The panel's height follows the number of buttons its role gives: 540, 660 or 784 for two, three or four.
    panel.height: ({1: 420, 2: 540, 3: 660, 4: 784})[slots.visibleChildren.length] ?? 420
    // What else the panel holds, above the buttons and below them: the heading, the union's id and the margin.
    readonly property real besideButtons: 104 + unionId.height + spacing + padding

    Label { id: unionId; objectName: "_textUnionId"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
    ColumnLayout {
        id: slots
        Layout.fillWidth: true
        // The buttons stand a row apart, in the middle of what the panel leaves them.
        Layout.topMargin: Math.max(0, Math.round((menu.panel.height - menu.besideButtons - implicitHeight) / 2))
        spacing: Theme.rowHeight - Theme.buttonHeight

        Button { objectName: "_buttonMembers"; Layout.fillWidth: true; icon: "groups"; term: "union_menu_members" }
        Button {
            objectName: "_buttonNewMembers"
            Layout.fillWidth: true
            icon: "group_add"
            term: "union_menu_newmembers"

            Badge { objectName: "_textNewMemberBadge"; x: parent.width - width - Theme.margin; anchors.verticalCenter: parent.verticalCenter; visible: false }
        }
        Button { objectName: "_buttonUnionData"; Layout.fillWidth: true; icon: "insights"; term: "union_menu_data" }
        Button { objectName: "_buttonDisbandOrQuit"; Layout.fillWidth: true; kind: Theme.Danger; icon: "logout"; term: "union_menu_quit" }
    }
}
