import QtQuick
import Kit

// The host's new club game: a tab for each kind of ring game, one for tournaments and one for sit-and-go games. A tab
// is built when it is first chosen.
Page {
    behaviour: "ClubHomeGameCreatePopup"

    TabBar {
        id: tabs
        width: parent.width

        Tab { id: holdem; objectName: "_tabHoldemOmaha"; term: "clubgame_tab_holdem_omaha"; checked: true }
        Tab { id: openFace; objectName: "_tabOpenFace"; term: "clubgame_tab_ofc" }
        Tab { id: tournament; objectName: "_tabTournament"; term: "clubgame_tab_tournament" }
        Tab { id: sitAndGo; objectName: "_tabSitAndGo"; term: "clubgame_tab_sng" }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Deferred {
            anchors.fill: parent
            visible: holdem.checked

            ClubCreateRingTab { objectName: "_holdemOmahaTab"; behaviour: "ClubHomeGameNLHPLOPopupRingGameTab"; anchors.fill: parent }
        }
        Deferred {
            anchors.fill: parent
            visible: openFace.checked

            ClubCreateRingTab { objectName: "_openFaceTab"; behaviour: "ClubHomeGamePopupOFCTab"; openFace: true; anchors.fill: parent }
        }
        Deferred {
            anchors.fill: parent
            visible: tournament.checked

            ClubCreateTournamentTab { objectName: "_tournamentTab"; behaviour: "ClubHomeGameNLHPLOPopupMTTTab"; anchors.fill: parent }
        }
        Deferred {
            anchors.fill: parent
            visible: sitAndGo.checked

            ClubCreateTournamentTab { objectName: "_sitAndGoTab"; behaviour: "ClubHomeGameNLHPLOPopupSNGTab"; sitAndGo: true; anchors.fill: parent }
        }
    }
}
