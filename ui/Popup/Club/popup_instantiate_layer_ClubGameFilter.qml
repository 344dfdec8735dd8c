import QtQuick
import QtQuick.Layouts
import Kit

// Which of a club's games its list shows. Every chip of a bracket row is one bit of what the server is asked for.
BottomSheet {
    behaviour: "ClubGameFilterPopup"
    titleTerm: "club_filter_title"

    component Caption: Label { Layout.fillWidth: true; Layout.preferredHeight: 34; role: Theme.Caption }
    component Brackets: Flow {
        id: flow
        property string name
        property var labels: []
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: flow.labels
            Chip { objectName: flow.name; text: modelData; group: null; implicitHeight: 52 }
        }
    }
    component Panel: VStack { Layout.fillWidth: true; spacing: 8; visible: false }

    Caption { term: "club_filter_game" }
    ToggleGroup {
        objectName: "_gameTypes"
        Layout.fillWidth: true
        implicitHeight: games.height

        Flow {
            id: games
            width: parent.width
            spacing: 8
            Chip { term: "club_filter_all"; implicitHeight: 52 }
            Chip { text: "NLH"; implicitHeight: 52 }
            Chip { text: "PLO"; implicitHeight: 52 }
            Chip { text: "OFC"; implicitHeight: 52 }
            Chip { text: "MTT"; implicitHeight: 52 }
            Chip { text: "SNG"; implicitHeight: 52 }
        }
    }
    VStack {
        objectName: "_goCreateType"
        Layout.fillWidth: true
        spacing: 8

        Caption { term: "club_filter_created_by" }
        ToggleGroup {
            objectName: "_createTypes"
            Layout.fillWidth: true
            implicitHeight: creators.height

            Flow {
                id: creators
                width: parent.width
                spacing: 8
                Chip { term: "club_filter_all"; implicitHeight: 52 }
                Chip { term: "club_badge_union"; implicitHeight: 52 }
                Chip { term: "club_badge_club"; implicitHeight: 52 }
            }
        }
    }
    Switch { objectName: "_hideFull"; term: "club_filter_hide_full" }
    Switch { objectName: "_hideEmpty"; term: "club_filter_hide_empty" }

    Panel {
        objectName: "_goAllPanel"
        Caption { term: "club_filter_nlh_stakes" }
        Brackets { name: "_allNlhStakes"; labels: ["1/2", "5/10", "10/20", "25/50", "50/100", "100/200"] }
        Caption { term: "club_filter_plo_stakes" }
        Brackets { name: "_allPloStakes"; labels: ["1/2", "5/10", "10/20", "25/50", "50/100", "100/200"] }
        Caption { term: "club_filter_ofc_stakes" }
        Brackets { name: "_allOfcStakes"; labels: ["1", "5", "10", "50-100", "300-500", "1,000+"] }
        Caption { term: "club_filter_buyins" }
        Brackets { name: "_allBuyins"; labels: ["0-50", "50-100", "100+"] }
    }
    Panel {
        objectName: "_goRingPanel"
        Caption { term: "club_filter_stakes" }
        Brackets { name: "_ringStakes"; labels: ["1/2", "5/10", "10/20", "25/50", "50/100", "100/200"] }
        Caption { term: "club_filter_players" }
        Brackets { name: "_ringPlayers"; labels: ["1-3", "3-6", "6", "7", "8", "9"] }
        Caption { term: "club_filter_time" }
        Brackets { name: "_ringTimes"; labels: [Terms.get("club_filter_time_short"), Terms.get("club_filter_time_long"), Terms.get("club_filter_not_started")] }
    }
    Panel {
        objectName: "_goOfcPanel"
        Caption { term: "club_filter_ofc_stakes" }
        Brackets { name: "_ofcStakes"; labels: ["1", "5", "10", "50-100", "300-500", "1,000+"] }
    }
    Panel {
        objectName: "_goTourPanel"
        Caption { term: "club_filter_tour_game" }
        Brackets { name: "_tourTypes"; labels: ["NLH", "PLO"] }
        Caption { term: "club_filter_buyins" }
        Brackets { name: "_tourBuyins"; labels: ["0-50", "50-100", "100+"] }
    }
}
