import QtQuick
import QtQuick.Layouts
import Kit

// The betting tab of both settings popups. Give it a size: it scrolls, and its keypad opens over it.
Node {
    id: tab

    behaviour: "GameSettingPopupBettingTab"

    component Heading: Label { Layout.fillWidth: true; Layout.topMargin: Theme.gap; role: Theme.Caption }
    component Preset: HStack {
        id: preset

        required property int index
        property alias kind: kind
        property alias numberName: number.objectName

        Label { Layout.preferredWidth: 140; text: Terms.get("option_bet_button", [preset.index + 1]); fit: true }
        Dropdown { id: kind; Layout.fillWidth: true }
        Button { id: number; Layout.preferredWidth: 148; kind: Theme.Outline; textColor: Theme.gold; compact: true }
    }

    ScrollView {
        anchors.fill: parent
        sidePadding: Theme.margin
        padding: Theme.gap
        spacing: Theme.gap

        Heading { term: "option_bet_slider_step" }
        Segments {
            objectName: "_betSizeToggles"

            Segment { objectName: "_betSizeBigBlindToggle"; term: "option_bet_big_blind" }
            Segment { objectName: "_betSizeSmallBlindToggle"; term: "option_bet_small_blind" }
        }
        Heading { term: "option_bet_pre_flop" }
        Repeater {
            model: 4

            Preset {
                kind.objectName: "_preFlopComboBox"
                kind.optionTerms: ["common_min", "option_bet_big_blind", "action_pot", "common_max"]
                numberName: "_goPreFlopTextField"
            }
        }
        Heading { term: "option_bet_post_flop" }
        Repeater {
            model: 4

            Preset {
                kind.objectName: "_postFlopComboBox"
                kind.options: [Terms.get("common_min")]
                    .concat(["1/3", "1/2", "2/3", "3/4"].map(share => Terms.get("option_bet_pot_share", [share])))
                    .concat(["option_pot_ratio", "action_pot", "common_max"].map(key => Terms.get(key)))
                numberName: "_goPostFlopTextField"
            }
        }
    }
    Node {
        objectName: "_bettingSetInputControls"
        behaviour: "BettingSetInputControls"
        anchors.fill: parent
        visible: false

        Blocker { objectName: "_buttonCloseArea"; color: Theme.scrim }
        Rectangle {
            anchors.centerIn: parent
            width: 456
            height: confirm.y + confirm.height + keys.x
            radius: Theme.dialogRadius
            color: Theme.card
            border.color: Theme.line

            Blocker {}
            Rectangle {
                x: keys.x
                y: keys.x
                width: keys.width
                height: 76
                radius: Theme.smallRadius
                color: Theme.page

                Label { objectName: "_inputField"; anchors.fill: parent; anchors.margins: Theme.gap; role: Theme.Heading; centered: true; fit: true }
            }
            KeyGrid {
                id: keys
                x: 20
                y: 108
                width: parent.width - 2 * x
                leftKey: [
                    Button { objectName: "_goDotButton"; anchors.fill: parent; text: "." },
                    IconButton { objectName: "_goClearButton"; anchors.fill: parent; icon: "clear" }
                ]
                rightKey: IconButton { objectName: "_buttonDelete"; anchors.fill: parent; icon: "backspace" }
            }
            Button {
                id: confirm
                objectName: "_buttonConfirm"
                x: keys.x
                y: keys.y + keys.height + keys.x
                width: keys.width
                term: "common_confirm"
                kind: Theme.Primary
            }
        }
    }
}
