import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TournamentFinishPopup"
    closable: false

    Icon { Layout.alignment: Qt.AlignHCenter; name: "flag"; size: 80; color: Theme.secondary }
    Label { Layout.fillWidth: true; term: "mtt_result_finished"; role: Theme.Heading; centered: true }
    Paragraph { objectName: "_goDisableReEntry"; term: "mtt_result_thanks"; centered: true; color: Theme.secondary }
    ColumnLayout {
        objectName: "_goEnableReEntry"
        Layout.fillWidth: true
        spacing: 16
        visible: false

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10

            Mark { objectName: "_imageCurrency"; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36 }
            Label { objectName: "_textBuyInFee"; role: Theme.Strong; color: Theme.gold }
            Label { objectName: "_textReEntryCount"; anchors.verticalCenter: parent.verticalCenter; color: Theme.secondary }
        }
        Button { objectName: "_buttonReEntry"; Layout.fillWidth: true; term: "mtt_result_reentry"; kind: Theme.Primary }
    }

    buttons: [
        Button { objectName: "_buttonLobby"; term: "mtt_result_lobby" },
        Button { objectName: "_buttonWatch"; term: "mtt_result_watch" }
    ]
}
