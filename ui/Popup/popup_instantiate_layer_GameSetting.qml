import QtQuick
import "../Settings"
import Kit

SettingsPage {
    behaviour: "GameSettingPopup"
    inLobby: true
    secondTabName: "_tabAccount"
    secondTabTerm: "setting_tab_account"
    // Made when it is first chosen.
    secondTab: Deferred {
        anchors.fill: parent

        AccountTab { objectName: "_accountTab"; anchors.fill: parent }
    }
}
