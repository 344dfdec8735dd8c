import QtQuick
import QtQuick.Layouts
import Kit

// A creation tab's three saved settings, behind a switch.
ClubCreateSection {
    objectName: "_presetStrip"
    behaviour: "ClubPresetStrip"

    HStack {
        Label { term: "clubgame_preset"; Layout.fillWidth: true }
        IconButton { objectName: "_buttonPresetGuide"; icon: "help_outline" }
        Switch { objectName: "_togglePreset" }
    }
    VStack {
        objectName: "_goPresetOn"
        spacing: Theme.gap
        Layout.bottomMargin: Theme.gap

        ClubCreatePresetSlot { slot: 0 }
        ClubCreatePresetSlot { slot: 1 }
        ClubCreatePresetSlot { slot: 2 }
    }
}
