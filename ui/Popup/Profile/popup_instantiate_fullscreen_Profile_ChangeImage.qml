import QtQuick
import QtQuick.Layouts
import Kit

Page {
    component Choice: CardButton {
        id: choice

        property alias sprite: avatar.sprite
        property alias markName: mark.objectName
        default property alias extra: avatar.data

        implicitHeight: width
        radius: Theme.radius
        fill: Theme.raised

        Avatar { id: avatar; anchors.centerIn: parent; size: choice.width - 28 }
        Rectangle {
            id: mark
            anchors.fill: parent
            radius: choice.radius
            color: Theme.clear
            border.color: Theme.gold
            border.width: 4
            visible: false

            Rectangle {
                x: parent.width - width - 8
                y: 8
                width: 40
                height: 40
                radius: 20
                color: Theme.gold

                Icon { anchors.centerIn: parent; name: "check"; size: 30; color: Theme.textOnGold }
            }
        }
    }

    behaviour: "ProfileChangeImagePopup"
    titleTerm: "avatar_title"

    ScrollView {
        objectName: "_rtScrollContent"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: confirm.top; bottomMargin: Theme.gap }
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        Card {
            implicitHeight: 200

            Portrait { objectName: "_playerPortrait"; x: Theme.margin; y: 24; size: 152 }
            Label { x: 200; y: 30; width: parent.width - x - Theme.margin; height: 36; term: "avatar_flag"; role: Theme.Caption; color: Theme.secondary }
            Flag { objectName: "_imageFlag"; x: 200; y: 82 }
            Label { objectName: "_textCountryName"; x: 252; y: 72; width: parent.width - x - Theme.margin; height: 50; role: Theme.Strong }
            Button { objectName: "_btnChangeFlag"; x: 200; y: 128; width: parent.width - x - Theme.margin; term: "avatar_change_flag"; icon: "flag"; compact: true; kind: Theme.Outline }
        }
        Label { term: "avatar_own_picture"; role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            Choice {
                objectName: "_goUploadImage"
                markName: "_goUploadImageSelect"
                Layout.preferredWidth: 210
                Layout.fillWidth: false
                visible: false

                Picture { objectName: "_imageUploadImage"; anchors.fill: parent; radius: width / 2; crop: true; visible: false }
            }
            Button {
                objectName: "_btnUpload"
                Layout.fillWidth: true
                term: "avatar_upload"
                icon: "add_photo_alternate"
                kind: Theme.Outline
            }
        }
        Label { term: "avatar_builtin"; role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: 9
                Choice { objectName: "_btnImage"; markName: "_goImageSelect"; sprite: "avata_0" + (index + 1); Layout.fillWidth: true }
            }
        }
    }
    Button {
        id: confirm
        objectName: "_btnConfirm"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "common_confirm"
        kind: Theme.Primary
    }
}
