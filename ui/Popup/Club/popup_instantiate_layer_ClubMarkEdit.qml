import QtQuick
import QtQuick.Layouts
import Kit

// The club's mark: one of the built-in drawings, or a picture from the device.
Page {
    component Choice: CardButton {
        id: choice

        property alias markName: selected.objectName
        default property alias extra: choice.data

        implicitHeight: width
        radius: Theme.radius
        fill: Theme.raised

        Rectangle {
            id: selected
            z: 1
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

    behaviour: "ClubMarkEditPopup"
    titleTerm: "clubedit_mark"

    ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: confirm.top; bottomMargin: Theme.gap }
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        Card {
            implicitHeight: 232

            ClubMark { anchors.centerIn: parent; size: 184; atlasName: "_imageMark"; pictureName: "_imageCustomMark" }
        }
        Label { term: "clubedit_own_picture"; role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            Choice {
                objectName: "_goUploadImage"
                markName: "_goUploadImageSelect"
                Layout.preferredWidth: 160
                Layout.fillWidth: false
                visible: false

                Picture { objectName: "_imageUploadImage"; anchors.fill: parent; anchors.margins: 14; radius: Theme.radius; crop: true; visible: false }
            }
            Button { objectName: "_buttonUpload"; Layout.fillWidth: true; term: "clubedit_upload"; icon: "add_photo_alternate"; kind: Theme.Outline }
        }
        Label { term: "clubedit_builtin"; role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        GridLayout {
            Layout.fillWidth: true
            columns: 4
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: 12
                Choice {
                    objectName: "_btnImage"
                    markName: "_goImageSelect"
                    Layout.fillWidth: true

                    Picture { anchors.fill: parent; anchors.margins: 14; atlas: "club"; sprite: "club_mark_" + (index < 9 ? "0" : "") + (index + 1); radius: Theme.radius }
                }
            }
        }
    }
    Button {
        id: confirm
        objectName: "_buttonConfirm"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "common_confirm"
        kind: Theme.Primary
    }
}
