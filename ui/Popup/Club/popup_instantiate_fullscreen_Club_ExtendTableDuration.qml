import QtQuick
import QtQuick.Layouts
import Kit

// How much longer the club game runs: one of eight steps from half an hour to a day.
Dialog {
    behaviour: "ClubHomeGameExtendDurationPopup"
    titleTerm: "clubgame_extend_duration"

    Label { objectName: "_textDuration"; Layout.fillWidth: true; role: Theme.Display; color: Theme.gold; centered: true }
    Slider { objectName: "_slider"; from: 0; to: 7; step: 1; Layout.topMargin: Theme.gap }
    EqualRow {
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: 8
            Label { objectName: "_textSteps"; role: Theme.Small; color: Theme.secondary; centered: true; fit: true }
        }
    }

    buttons: [
        Button { objectName: "_buttonCancel"; term: "common_cancel" },
        Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary }
    ]
}
