import QtQuick
import QtQuick.Layouts
import Kit

// One of the three saved settings: its name, Load and Save. `slot` counts from 0.
Card {
    id: card

    property int slot: 0

    objectName: "_imagePresetBackground" + slot
    Layout.fillWidth: true
    implicitHeight: 96

    HStack {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }

        Label { objectName: "_textPresetName" + card.slot; Layout.fillWidth: true }
        Button { objectName: "_buttonOpenPreset" + card.slot; term: "clubgame_preset_load"; kind: Theme.Outline; compact: true }
        Button { objectName: "_buttonSetPreset" + card.slot; term: "common_save"; compact: true }
    }
}
