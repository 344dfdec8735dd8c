import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TournamentFinishPopup"
    closable: false

    Icon { Layout.alignment: Qt.AlignHCenter; name: "flag"; size: 80; color: Theme.secondary }
    Label { Layout.fillWidth: true; term: "mtt_result_finished"; role: Theme.Heading; centered: true }
    Paragraph { term: "mtt_result_thanks"; centered: true; color: Theme.secondary }
    Button { objectName: "_buttonReEntry"; Layout.fillWidth: true; term: "mtt_result_reentry"; kind: Theme.Primary; visible: false }

    buttons: [
        Button { objectName: "_buttonLobby"; term: "mtt_result_lobby" },
        Button { objectName: "_buttonWatch"; term: "mtt_result_watch" }
    ]
}
