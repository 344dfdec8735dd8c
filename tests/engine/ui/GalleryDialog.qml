import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Buy-in"
    titleExtras: Pill { icon: "timer"; text: "24 s"; role: Theme.Caption }
    buttons: [
        Button { text: "Cancel" },
        Button { text: "Buy in"; kind: Theme.Primary }
    ]

    Label { Layout.fillWidth: true; text: "6,000"; role: Theme.Display; color: Theme.gold; centered: true }
    Slider { value: 0.5 }
    LabelledValue { text: "Blinds"; value: "50/100" }
    LabelledValue { text: "Your gold"; value: "999,999,999.99"; boxed: true }
}
