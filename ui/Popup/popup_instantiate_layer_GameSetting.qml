import QtQuick
import "../Settings"
import Kit

SettingsPage {
    behaviour: "GameSettingPopup"
    inLobby: true
    secondTabName: "_tabAccount"
    secondTabTerm: "setting_tab_account"
    secondTab: AccountTab { objectName: "_accountTab"; anchors.fill: parent }
}
