import QtQuick
import "../Settings"
import "../Table/presets"
import Kit

SettingsPage {
    behaviour: "GameSettingInGamePopup"
    secondTabName: "_tabBetting"
    secondTabTerm: "setting_tab_betting"
    secondTab: BettingTab { objectName: "_bettingTab"; anchors.fill: parent }
}
