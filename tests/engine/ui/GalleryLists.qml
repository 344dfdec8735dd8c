import QtQuick
import QtQuick.Layouts
import Kit

Panel {
    anchors.fill: parent

    VStack {
        anchors.fill: parent
        spacing: 16

        TabBar {
            Tab { text: "Hold'em"; checked: true }
            Tab { text: "Omaha" }
            Tab { text: "OFC" }
            Tab { text: "SNG" }
            Tab { text: "MTT" }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            Segments {
                Layout.fillWidth: false

                Segment { text: "Tables"; checked: true }
                Segment { text: "Stakes" }
            }
            Spacer {}
            IconButton { icon: "tune" }
        }
        ScrollView {
            Layout.fillHeight: true
            sidePadding: Theme.margin

            Repeater {
                model: 10

                CardButton {
                    highlighted: index === 2

                    Avatar { x: 20; y: 22; size: 80; sprite: "avata_0" + index }
                    Label { x: 120; y: 22; text: "Harbour " + (index + 1); role: Theme.Heading }
                    Label { x: 120; y: 68; text: "Buy-in 2K"; role: Theme.Caption }
                    Label { x: 590 - width; y: 22; text: "50/100"; role: Theme.Heading; color: Theme.gold }
                    IconButton { x: 600; y: 30; icon: "expand_more"; iconColor: Theme.secondary }
                }
            }
        }
        Pager {
            implicitHeight: 260

            HStack {
                WheelPicker { Layout.preferredHeight: 260; options: ["05/05 Mon", "05/06 Tue", "05/07 Wed"] }
                WheelPicker { Layout.preferredHeight: 260; options: ["00", "15", "30", "45"]; wraps: true }
                EmptyState { Layout.preferredWidth: 300; text: "No tables yet" }
            }
            Card {}
        }
        NavBar {
            NavTab { text: "Tables"; icon: "view_list"; checked: true }
            NavTab { text: "Home"; icon: "home" }
            NavTab { text: "Clubs"; icon: "groups" }
        }
    }
}
