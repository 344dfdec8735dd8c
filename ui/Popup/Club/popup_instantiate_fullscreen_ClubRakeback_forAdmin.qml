import QtQuick
import QtQuick.Layouts
import Kit

// The hosts' rakeback settlement: members without an agent, or the agents, paid from the club's pool.
Page {
    behaviour: "ClubRakebackForAdminPopup"
    titleTerm: "rakeback_title"
    actions: [
        IconButton { objectName: "_buttonRecord"; icon: "history" },
        IconButton { objectName: "_buttonExport"; icon: "file_download" },
        IconButton { objectName: "_buttonGuide"; icon: "help_outline" }
    ]

    TabBar {
        id: tabs
        objectName: "_tabs"
        width: parent.width

        Tab { objectName: "_toggleMember"; term: "rakeback_tab_members"; checked: true }
        Tab { objectName: "_toggleAgent"; term: "rakeback_tab_agents" }
    }
    ClubRakebackBody {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            LabelledValue { term: "rakeback_club_chips"; valueName: "_textChips"; valueColor: Theme.gold; boxed: true }
            IconButton { objectName: "_buttonAddChip"; icon: "add_circle_outline" }
        }
    }
}
