import QtQuick
import "../Settings"
import "../Table/presets"
import Kit

SettingsPage {
    behaviour: "GameSettingInGamePopup"
    secondTabName: "_tabBetting"
    secondTabTerm: "setting_tab_betting"
    // Made when it is first chosen.
    secondTab: Deferred {
        anchors.fill: parent

        BettingTab { objectName: "_bettingTab"; anchors.fill: parent }
    }
}
