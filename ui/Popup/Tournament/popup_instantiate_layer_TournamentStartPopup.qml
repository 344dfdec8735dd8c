import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TournamentEnterPopup"
    titleTerm: "mtt_start_title"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "emoji_events"; size: 96; color: Theme.gold }
    Label { objectName: "_textTourName"; Layout.fillWidth: true; role: Theme.Heading; centered: true; elide: Text.ElideRight }
    Paragraph { objectName: "_textTournamentMsg"; term: "mtt_start_message"; centered: true; color: Theme.secondary }

    buttons: [
        Button { objectName: "_buttonLater"; term: "common_close" },
        Button { objectName: "_buttonEnter"; term: "mtt_start_enter"; kind: Theme.Primary }
    ]
}
