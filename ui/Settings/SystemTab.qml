import QtQuick
import QtQuick.Layouts
import Kit

// The general tab of both settings popups. Give it a size: it scrolls.
Node {
    id: tab

    // The language and the notifications are set in the lobby only.
    property bool inLobby: false

    behaviour: inLobby ? "GameSettingPopupSystemTab" : "GameSettingPopupSystemTabBase"

    ScrollView {
        objectName: "_systemList"
        anchors.fill: parent
        sidePadding: Theme.margin
        padding: Theme.gap
        spacing: Theme.gap

        Group {
            HStack {
                objectName: "_goLanguage"
                visible: tab.inLobby
                Layout.topMargin: 6
                Layout.bottomMargin: 4

                Label { Layout.fillWidth: true; term: "setting_language" }
                Dropdown { objectName: "_comboBoxLanguage"; implicitWidth: 240; implicitHeight: Theme.touchSize }
            }
            Switch { objectName: "_toggleNotification"; visible: tab.inLobby; term: "setting_notification" }
            Switch { objectName: "_toggleBGM"; term: "setting_music" }
            Switch { objectName: "_toggleSoundEffect"; term: "setting_sound_effect" }
            Switch { objectName: "_toggleVibration"; term: "setting_vibration" }
        }
        Group {
            Switch { objectName: "_toggleAutoRebuy"; term: "setting_auto_rebuy" }
            Switch { objectName: "_toggleRunItMultiTime"; term: "setting_run_it" }
            Switch { objectName: "_toggleAllInInsurance"; term: "setting_insurance" }
            Switch { objectName: "_toggleRabbitHunting"; term: "setting_rabbit_hunting" }
            Switch { objectName: "_toggleEmoji"; term: "setting_emoji" }
            Switch { objectName: "_toggleAutoSwitchTable"; term: "setting_auto_switch" }
        }
        Group {
            HStack {
                Layout.topMargin: 4

                Label { Layout.fillWidth: true; Layout.preferredHeight: 44; term: "setting_card_design" }
                PageDots { objectName: "_cardDesignDots" }
            }
            HStack {
                spacing: 0

                IconButton { objectName: "_buttonPrevDesign"; icon: "chevron_left" }
                SnapList { objectName: "_cardDesigns"; implicitHeight: 120 }
                IconButton { objectName: "_buttonNextDesign"; icon: "chevron_right" }
            }
        }
    }
}
