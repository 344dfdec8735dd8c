import QtQuick
import QtQuick.Layouts
import Kit

// A tournament tab of the creation popup: a multi-table tournament with its prices, structure and start, or a
// sit-and-go.
Node {
    id: tab

    // A sit-and-go has none of the multi-table settings.
    property bool sitAndGo: false

    ScrollView {
        objectName: "_scrollRect"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: start.top }
        sidePadding: Theme.margin
        padding: Theme.gap
        spacing: Theme.gap

        ClubCreatePresetStrip {}
        ClubCreateSection {
            term: "clubgame_table_name_title"

            InputField { objectName: "_tableName"; placeholderTerm: "clubgame_table_name_hint"; Layout.bottomMargin: Theme.gap }
        }
        ClubCreateSection {
            term: "clubgame_game"

            Segments {
                objectName: "_toggleLimit"
                Layout.fillWidth: true

                Segment { term: "clubgame_nlh"; checked: true }
                Segment { term: "clubgame_plo" }
            }
            Label { term: "clubgame_seats"; Layout.fillWidth: true; Layout.topMargin: 6 }
            Segments {
                objectName: "_togglePlayerCount"
                Layout.fillWidth: true

                Segment { text: "6" }
                Segment { text: "9"; checked: true }
            }
            Label { term: "clubgame_action_time"; Layout.fillWidth: true; Layout.topMargin: 6 }
            Segments {
                objectName: "_toggleActiontime"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap

                Segment { text: Terms.get("common_time_second_short", [15]) }
                Segment { text: Terms.get("common_time_second_short", [20]); checked: true }
                Segment { text: Terms.get("common_time_second_short", [30]) }
            }
        }
        ClubCreateSection {
            term: "clubgame_tour_prices"

            LabelledValue { term: "clubgame_tour_buyin"; valueName: "_textBuyIn"; valueColor: Theme.gold }
            HStack {
                InputField { objectName: "_inputBuyIn"; Layout.fillWidth: true }
                Label { term: "clubgame_entry_fee"; Layout.leftMargin: Theme.gap }
                Dropdown { objectName: "_dropdownEntryFee"; implicitWidth: 150; implicitHeight: Theme.touchSize }
            }
            Switch { objectName: "_toggleDubleBuyin"; term: "clubgame_double_buyin" }
            VStack {
                visible: !tab.sitAndGo
                spacing: 6
                Layout.bottomMargin: Theme.gap

            HStack {
                Label { term: "clubgame_rebuy"; Layout.fillWidth: true }
                IconButton { objectName: "_buttonRebuyGuide"; icon: "help_outline" }
                Dropdown { objectName: "_dropdownRebuy"; implicitWidth: 220; implicitHeight: Theme.touchSize }
            }
            LabelledValue { term: "clubgame_rebuy_price"; valueName: "_textRebuy"; valueColor: Theme.gold }
            InputField { objectName: "_inputRebuy" }
            HStack {
                Label { term: "clubgame_addon"; Layout.fillWidth: true }
                IconButton { objectName: "_buttonAddOnGuide"; icon: "help_outline" }
                Dropdown { objectName: "_dropdownAddOn"; implicitWidth: 220; implicitHeight: Theme.touchSize }
            }
            LabelledValue { term: "clubgame_addon_price"; valueName: "_textAddOn"; valueColor: Theme.gold }
            InputField { objectName: "_inputAddOn" }
            Label { term: "clubgame_guaranteed"; Layout.fillWidth: true; Layout.topMargin: 6 }
            InputField { objectName: "_inputGuaranteedSize" }
            }
        }
        ClubCreateSection {
            term: "clubgame_structure"

            ClubCreateSlider { term: "clubgame_starting_chips"; valueName: "_textStartingChips"; sliderName: "_sliderStartingChips" }
            ClubCreateSlider { term: "clubgame_blinds_up"; valueName: "_textBlindsUp"; sliderName: "_sliderBlindsUp" }
            HStack {
                Segments {
                    objectName: "_toggleSpeed"
                    Layout.fillWidth: true

                    Segment { term: "clubgame_speed_standard"; checked: true }
                    Segment { term: "clubgame_speed_turbo" }
                }
                IconButton { objectName: "_buttonBlindStructure"; icon: "stairs" }
            }
            Item { visible: tab.sitAndGo; implicitHeight: Theme.gap / 2 }
            VStack {
                visible: !tab.sitAndGo
                spacing: 6

            Switch { objectName: "_toggleLateRegistration"; term: "clubgame_late_registration" }
            ClubCreateSlider { objectName: "_canvasGroupLateRegistration"; term: "clubgame_late_until"; valueName: "_textLateRegistration"; sliderName: "_sliderLateRegistration" }
            ClubCreateSlider { term: "clubgame_min_entrants"; valueName: "_textMinPlayer"; sliderName: "_sliderMinPlayer" }
            ClubCreateSlider { term: "clubgame_max_entrants"; valueName: "_textMaxPlayer"; sliderName: "_sliderMaxPlayer" }
            Label { term: "clubgame_payout"; Layout.fillWidth: true; Layout.topMargin: 6 }
            HStack {
                Segments {
                    objectName: "_togglePrizePool"
                    Layout.fillWidth: true

                    Segment { text: "10%"; checked: true }
                    Segment { text: "15%" }
                }
                IconButton { objectName: "_buttonPrizePool"; icon: "format_list_numbered" }
            }
            HStack {
                Switch { objectName: "_toggleBreak"; term: "clubgame_breaks"; Layout.fillWidth: true }
                IconButton { objectName: "_buttonBreakTimeGuide"; icon: "help_outline" }
            }
            HStack {
                Layout.bottomMargin: Theme.gap

                LabelledValue { term: "clubgame_start_time"; valueName: "_textStartTime" }
                Button { objectName: "_buttonStartTime"; icon: "event"; term: "clubgame_choose"; kind: Theme.Outline; compact: true }
            }
            }
        }
        ClubCreateSection {
            term: "clubgame_players"

            Switch { objectName: "_toggleAuthorizedToBuyIn"; term: "clubgame_authorized_buyin" }
            Switch { objectName: "_toggleGPSRestriction"; term: "clubgame_gps_restriction" }
            Switch { objectName: "_toggleIPRestriction"; term: "clubgame_ip_restriction" }
            Item { implicitHeight: Theme.gap / 2 }
        }
    }
    Button {
        id: start
        objectName: "_buttonStart"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "clubgame_start"
        kind: Theme.Primary
    }
}
