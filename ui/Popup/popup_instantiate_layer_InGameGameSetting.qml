import QtQuick
import "../Table/presets"
import Kit

Page {
    behaviour: "GameSettingInGamePopup"
    titleTerm: "option_table_settings"

    // TODO(wire-up): a TabBar, and the general settings tab beside this one
    BettingTab {
        objectName: "_bettingTab"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: save.top; bottomMargin: Theme.gap }
    }
    Button {
        id: save
        objectName: "_buttonSave"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "common_save"
        kind: Theme.Primary
    }
}
