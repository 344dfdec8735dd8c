import QtQuick
import QtQuick.Layouts
import Kit

// A union's menu: its name and id, and what the player's role in the club may do with it.
Dialog {
    behaviour: "UnionMenuPopup"
    titleName: "_textUnionName"

    Label { objectName: "_textUnionId"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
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
