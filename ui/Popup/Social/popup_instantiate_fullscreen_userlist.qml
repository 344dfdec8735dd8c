import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "UserListPopup"
    titleTerm: "playerlist_title"

    TabBar {
        id: tabs
        objectName: "_tabs"
        width: parent.width

        Tab { objectName: "_tabRecommend"; term: "playerlist_tab_recommend"; checked: true }
        Tab { objectName: "_tabRecent"; term: "playerlist_tab_recent" }
        Tab { objectName: "_tabFollower"; term: "playerlist_tab_follower" }
        Tab { objectName: "_tabBlock"; term: "playerlist_tab_block" }
    }
    VStack {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        spacing: Theme.gap

        HStack {
            id: search
            objectName: "_goSearchBar"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            InputField {
                objectName: "_inputField"
                Layout.fillWidth: true
                icon: "search"
                placeholderTerm: "playerlist_search_hint"
                limit: 12

                IconButton { objectName: "_buttonCancel"; icon: "close" }
            }
            Button { objectName: "_buttonSearch"; term: "common_search"; compact: true }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap
            visible: sort.visible || count.text !== ""

            ComboBox {
                id: sort
                objectName: "_comboSort"
                visible: search.visible
                sorts: true
            }
            Label { id: count; objectName: "_textCount"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        }
        RecyclingList { objectName: "_scroll"; Layout.fillHeight: true; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 240 }
    }
    EmptyState { objectName: "_goNoData"; labelName: "_goNoDataText"; anchors.centerIn: parent; icon: "group"; visible: false }
}
