import QtQuick
import QtQuick.Layouts
import Kit

// For developers only, so its texts are not translated.
BottomSheet {
    behaviour: "TestHandCaculator"
    title: "Hand categories"

    Segments {
        objectName: "_gameType"

        Segment { text: "Hold'em"; checked: true }
        Segment { text: "Omaha" }
    }
    InputField { objectName: "_inputHoleCards"; text: "As Ks 7d 2c" }
    InputField { objectName: "_inputCommunityCards"; text: "Qs Js Ts 2d 2h" }
    Row {
        spacing: 4

        Repeater { model: 4; CardView { objectName: "_holeCard"; width: 64 } }
        Node { width: Theme.margin; height: 1 }
        Repeater { model: 5; CardView { objectName: "_communityCard"; width: 64 } }
    }
    Label { objectName: "textReulst"; role: Theme.Heading; color: Theme.gold }
    Row {
        spacing: 4

        Repeater { model: 5; CardView { objectName: "_resultCard"; width: 88 } }
    }
    CheckBox { objectName: "_autoScreenShot"; text: "Take a picture of every automatic hand"; Layout.fillWidth: true }
    buttons: [
        Button { objectName: "_buttonHandTest"; text: "Test"; kind: Theme.Primary },
        Button { objectName: "_buttonRandomTest"; text: "Random" },
        Button { objectName: "_buttonAutoTest"; text: "Auto" }
    ]
}
