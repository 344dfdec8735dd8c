import QtQuick
import Kit

Page {
    title: "Controls"
    actions: IconButton {
        icon: "menu"

        Badge { x: 36; text: "3" }
    }

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        spacing: 16

        HStack {
            Avatar { initial: "G" }
            Pill { sprite: "mark/gold"; text: "1,250,000"; color: Theme.card }
            Pill { sprite: "mark/jewel"; text: "120"; color: Theme.card }
            Spacer {}
            Pill { text: "Recommended"; role: Theme.Small; color: Theme.gold }
            PlayerLabel { text: "Team Pro"; pro: true }
            IconBadge { icon: "workspace_premium"; iconColor: Theme.jewel }
        }
        EqualRow {
            Button { text: "Fold"; kind: Theme.Danger }
            Button { text: "Call"; kind: Theme.Positive }
            Button { text: "Raise"; kind: Theme.Primary }
        }
        EqualRow {
            Button { text: "Create a club"; icon: "add"; kind: Theme.Outline }
            Button { text: "사용할 수 없음"; kind: Theme.Primary; interactable: false }
        }
        HStack {
            Button { text: "Register"; kind: Theme.Primary; compact: true }
            Button { text: "Skip"; kind: Theme.Ghost; compact: true }
            Spacer {}
            Dropdown { objectName: "dropdown"; options: ["English", "繁體中文", "简体中文", "한국어"] }
        }
        InputField { icon: "person"; placeholder: "Nickname" }
        InputField {
            icon: "lock"
            text: "secret"
            contentType: Theme.Password

            IconButton { icon: "visibility"; iconSize: 36; iconColor: Theme.secondary }
        }
        TextArea { implicitHeight: 110; placeholder: "Tell us what happened" }
        Switch { text: "Sound"; checked: true }
        HStack {
            Switch {}
            CheckBox { text: "Remember me"; checked: true }
            Radio { text: "Gold"; checked: true }
            Radio { text: "Chips" }
        }
        ToggleGroup {
            HStack {
                Chip { text: "Low"; checked: true }
                Chip { text: "Middle" }
                Chip { text: "High"; interactable: false }
            }
        }
        RangeSlider { low: 0.2; high: 0.7 }
        BarGauge { value: 0.4 }
        HStack {
            RingGauge { value: 0.7 }
            Spinner {}
            Flag { sprite: "KR" }
            Flag { sprite: "br" }
            Flag { sprite: "??" }
            Mark { sprite: "chip" }
            Mark { sprite: "club_chip" }
            Mark { sprite: "ticket" }
            PageDots { count: 3 }
            Avatar {}
        }
        Label { text: "Switched off"; role: Theme.Caption }
        HStack {
            Switch { interactable: false; checked: true }
            CheckBox { text: "Remember me"; interactable: false }
            Radio { text: "Gold"; checked: true; interactable: false }
            Spacer {}
            IconButton { icon: "tune"; interactable: false }
        }
        InputField { icon: "person"; text: "Guest1042"; interactable: false }
        HStack {
            Dropdown { options: ["English", "한국어"]; interactable: false }
        }
        Slider { value: 0.3; interactable: false }
        WheelPicker { implicitHeight: 192; options: ["00", "15", "30"]; interactable: false }
    }
}
