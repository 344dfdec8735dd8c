import QtQuick
import QtQuick.Layouts
import Kit

// The host's settings of a club game at its table. The switches show what the server has confirmed.
Dialog {
    behaviour: "ClubHomeGameHostSettingPopup"
    titleTerm: "clubgame_host_settings"

    Pill { objectName: "_goRingBackground"; Layout.alignment: Qt.AlignHCenter; icon: "table_restaurant"; term: "clubgame_host_ring"; role: Theme.Caption }
    Pill { objectName: "_goTournamentBackground"; Layout.alignment: Qt.AlignHCenter; icon: "emoji_events"; term: "clubgame_host_tournament"; role: Theme.Caption }
    Card {
        Layout.fillWidth: true
        implicitHeight: settings.implicitHeight + 2 * Theme.gap

        VStack {
            id: settings
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * Theme.margin
            spacing: 0

            Switch { objectName: "_toggleAuthorizedBuyin"; term: "clubgame_authorized_buyin"; holds: true }
            Divider { visible: autoTables.visible }
            Switch { id: autoTables; objectName: "_toggleAutoTableGeneration"; label.objectName: "_textAutoTableGeneration"; holds: true; Layout.fillWidth: true; implicitWidth: settings.width; visible: extend.visible }
            Divider { visible: extend.visible }
            Switch { objectName: "_toggleAutoExtension"; label.objectName: "_textAutoExtension"; holds: true; Layout.fillWidth: true; implicitWidth: settings.width; visible: extend.visible }
        }
    }
    Button { id: extend; objectName: "_buttonExtendDuration"; Layout.fillWidth: true; icon: "more_time"; term: "clubgame_extend_duration" }
    Button { objectName: "_buttonDisband"; Layout.fillWidth: true; icon: "block"; term: "clubgame_disband"; kind: Theme.Danger }
}
