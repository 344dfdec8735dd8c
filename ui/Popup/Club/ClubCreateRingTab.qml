import QtQuick
import QtQuick.Layouts
import Kit

// A ring-game tab of the creation popup. The Open-face tab has a point value, the variant, the minimum chips and the
// order of play in place of the blinds, the limit, the call time and the risk switches.
Node {
    id: tab

    property bool openFace: false
    readonly property var seats: openFace ? [2, 3] : [2, 6, 9]
    readonly property var times: openFace ? [90, 120, 150] : [15, 20, 30]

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
                visible: !tab.openFace
                Layout.fillWidth: true

                Segment { term: "clubgame_nlh"; checked: true }
                Segment { term: "clubgame_plo" }
            }
            Segments {
                objectName: "_toggleVariant"
                visible: tab.openFace
                Layout.fillWidth: true

                Segment { term: "clubgame_ofc_regular"; checked: true }
                Segment { term: "clubgame_ofc_progressive" }
            }
            ClubCreateSlider { term: tab.openFace ? "clubgame_point_value" : "clubgame_blinds"; valueName: "_textStake"; sliderName: "_sliderStake" }
            Label { term: "clubgame_seats"; Layout.fillWidth: true; Layout.topMargin: 6 }
            Segments {
                objectName: "_togglePlayerCount"
                Layout.fillWidth: true

                Segment { text: tab.seats[0]; checked: true }
                Segment { text: tab.seats[1] }
                Segment { text: tab.seats[2] ?? ""; visible: tab.seats.length > 2 }
            }
            Label { term: "clubgame_action_time"; Layout.fillWidth: true; Layout.topMargin: 6 }
            Segments {
                objectName: "_toggleActiontime"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap

                Segment { text: Terms.get("common_time_second_short", [tab.times[0]]); checked: true }
                Segment { text: Terms.get("common_time_second_short", [tab.times[1]]) }
                Segment { text: Terms.get("common_time_second_short", [tab.times[2]]) }
            }
        }
        ClubCreateSection {
            term: "clubgame_buyin"

            ClubCreateSlider { term: "clubgame_min_buyin"; valueName: "_textMinBuyIn"; sliderName: "_sliderMinBuyIn" }
            ClubCreateSlider { term: "clubgame_max_buyin"; valueName: "_textMaxBuyIn"; sliderName: "_sliderMaxBuyIn" }
            VStack {
                visible: tab.openFace
                spacing: 0

                ClubCreateSlider { term: "clubgame_minimum_chips"; valueName: "_textMinimumChips"; sliderName: "_sliderMinimumChips" }
            }
            HStack {
                Layout.bottomMargin: Theme.gap

                Label { term: "clubgame_rake"; Layout.fillWidth: true }
                Dropdown { objectName: "_dropdownRake"; implicitWidth: 150; implicitHeight: Theme.touchSize }
                Label { term: "clubgame_rake_cap"; Layout.leftMargin: Theme.gap }
                Dropdown { objectName: "_dropdownCap"; implicitWidth: 170; implicitHeight: Theme.touchSize }
            }
        }
        ClubCreateSection {
            term: "clubgame_running"

            ClubCreateSlider { term: "clubgame_running_time"; valueName: "_textRunningTime"; sliderName: "_sliderRunningTime" }
            // The running time's scale: a label under each of the slider's eight positions.
            Item {
                id: timeScale

                Layout.fillWidth: true
                implicitHeight: 30

                Repeater {
                    model: 8

                    Label {
                        objectName: "_textTime"
                        x: 24 + index * (timeScale.width - 48) / 7 - width / 2
                        width: 76
                        height: timeScale.height
                        role: Theme.Small
                        color: Theme.secondary
                        horizontalAlignment: Text.AlignHCenter
                        fit: true
                    }
                }
            }
            Switch { objectName: "_toggleAutoStart"; term: "clubgame_auto_start" }
            Segments {
                objectName: "_toggleAutoStartEntry"
                Layout.fillWidth: true

                Segment { text: Terms.get("clubgame_players_count", [2]); checked: true }
                Segment { text: Terms.get("clubgame_players_count", [3]) }
                Segment { text: Terms.get("clubgame_players_count", [4]); visible: !tab.openFace }
                Segment { text: Terms.get("clubgame_players_count", [5]); visible: !tab.openFace }
            }
            HStack {
                Label { term: "clubgame_auto_extension"; Layout.fillWidth: true }
                IconButton { objectName: "_buttonAutoExtensionGuide"; icon: "help_outline" }
                Label { objectName: "_goAutoExtensionOff"; term: "clubgame_setting_off"; role: Theme.Caption; color: Theme.secondary }
                Switch { objectName: "_toggleAutoExtension" }
            }
            ClubCreateSlider { objectName: "_canvasAutoExtension"; term: "clubgame_extensions"; valueName: "_textAutoExtension"; sliderName: "_sliderAutoExtensionTime" }
            HStack {
                Label { term: "clubgame_auto_tables"; Layout.fillWidth: true }
                Label { objectName: "_goAutoTableGenerationOff"; term: "clubgame_setting_off"; role: Theme.Caption; color: Theme.secondary }
                Switch { objectName: "_toggleAutoTableGeneration" }
            }
            ClubCreateSlider { objectName: "_canvasAutoTableGeneration"; term: "clubgame_tables"; valueName: "_textAutoTableGeneration"; sliderName: "_sliderAutoTableGenerationTime" }
            Switch { objectName: "_toggleRatholingOnOff"; term: "clubgame_ratholing" }
            ClubCreateSlider { objectName: "_canvasRatholing"; term: "clubgame_ratholing_window"; valueName: "_textRatholing"; sliderName: "_sliderRatholing" }
            VStack {
                visible: !tab.openFace
                spacing: 0

                Switch { objectName: "_toggleCallTimeOnOff"; term: "clubgame_call_time" }
                ClubCreateSlider { objectName: "_canvasCallTime"; term: "clubgame_call_time_length"; valueName: "_textCallTime"; sliderName: "_sliderCallTime" }
            }
            Item { implicitHeight: Theme.gap / 2 }
        }
        ClubCreateSection {
            term: "clubgame_players"

            Switch { objectName: "_toggleAuthorizedToBuyIn"; term: "clubgame_authorized_buyin" }
            HStack {
                Label { term: "clubgame_gps_restriction"; Layout.fillWidth: true }
                IconButton { objectName: "_buttonGPSGuide"; icon: "help_outline" }
                Switch { objectName: "_toggleGPSRestriction" }
            }
            Switch { objectName: "_toggleIPRestriction"; term: "clubgame_ip_restriction" }
            VStack {
                visible: !tab.openFace
                spacing: 0

                HStack {
                    Label { term: "clubgame_risk_management"; Layout.fillWidth: true }
                    IconButton { objectName: "_buttonRiskGuide"; icon: "help_outline" }
                    Switch { objectName: "_toggleRiskManagerment" }
                }
                // Closed, the section is its heading alone.
                VStack {
                    objectName: "_goRiskManagermentOn"
                    visible: false
                    spacing: 0

                    Switch { objectName: "_toggleRunItMultiTimes"; term: "clubgame_run_it_multi" }
                    Switch { objectName: "_toggleInsurance"; term: "clubgame_insurance" }
                }
            }
            VStack {
                visible: tab.openFace
                spacing: 0

                HStack {
                    Label { term: "clubgame_operation_sequence"; Layout.fillWidth: true }
                    Label { objectName: "_goOperationsequenceOff"; term: "clubgame_setting_off"; role: Theme.Caption; color: Theme.secondary }
                    Switch { objectName: "_toggleOperationsequenceOff" }
                }
                // The order in which the players set their cards; the game is created without it.
                VStack {
                    objectName: "_goOperationsequenceOn"
                    visible: false
                    spacing: 0

                    Switch { objectName: "_toggleConcurrent"; term: "clubgame_concurrent" }
                    Switch { objectName: "_toggleSequential"; term: "clubgame_sequential" }
                }
            }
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
