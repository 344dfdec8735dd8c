import QtQuick
import Kit

// The frame of both settings popups: the general tab, a `secondTab`, and Save.
Page {
    property alias inLobby: system.inLobby
    property alias secondTabTerm: second.term
    property alias secondTabName: second.objectName
    property alias secondTab: secondPage.data

    titleTerm: "option_table_settings"

    TabBar {
        id: tabs
        width: parent.width

        Tab { id: first; objectName: "_tabSystem"; term: "setting_tab_system"; checked: true }
        Tab { id: second }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: save.top }

        SystemTab { id: system; objectName: "_systemTab"; anchors.fill: parent; visible: first.checked }
        Node { id: secondPage; anchors.fill: parent; visible: second.checked }
    }
    Button {
        id: save
        objectName: "_buttonSave"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "common_save"
        kind: Theme.Primary
    }
}
