import QtQuick
import QtQuick.Layouts
import Kit

// The host's editor of the club's profile. Country and mark save at once; the rest with the save button.
Page {
    behaviour: "ClubEditPopup"
    titleTerm: "clubedit_title"

    component Caption: Label { role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }

    ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: save.top; bottomMargin: Theme.gap }
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        Card {
            implicitHeight: 176

            ClubMark { id: mark; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 128 }
            Label { x: mark.x + mark.width + 24; y: 28; width: parent.width - x - Theme.margin; height: 36; term: "clubedit_mark"; role: Theme.Caption; color: Theme.secondary }
            Button {
                objectName: "_buttonEditClubMark"
                x: mark.x + mark.width + 24
                y: 82
                width: parent.width - x - Theme.margin
                term: "clubedit_change_mark"
                icon: "image"
                compact: true
                kind: Theme.Outline
            }
        }
        Caption { term: "clubedit_name" }
        InputField { objectName: "_inputClubName"; limit: 20 }
        Paragraph { objectName: "_textClubNameEditNotice"; role: Theme.Caption; color: Theme.secondary }
        Caption { term: "clubedit_country" }
        CardButton {
            objectName: "_buttonLocation"
            implicitHeight: 96

            Flag { objectName: "_imageNationalFlag"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "_textNationalFlag"; x: 84; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 80; height: 40; role: Theme.Strong }
            Icon { x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 40; color: Theme.secondary }
        }
        Caption { term: "clubedit_notice" }
        TextArea { objectName: "_inputNotice"; limit: 100; Layout.preferredHeight: 200 }
        Card {
            implicitHeight: 96
            Layout.topMargin: Theme.gap

            Switch { objectName: "_toggleApplyToJoin"; x: Theme.margin; width: parent.width - 2 * Theme.margin; anchors.verticalCenter: parent.verticalCenter; term: "clubedit_apply_to_join" }
        }
        CardButton {
            objectName: "_buttonEditRakeback"
            implicitHeight: 96

            Label { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 220; height: 40; term: "clubedit_basic_rakeback"; role: Theme.Strong }
            Label { objectName: "_textRakeback"; x: parent.width - 200; anchors.verticalCenter: parent.verticalCenter; width: 130; height: 40; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight }
            Icon { x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 40; color: Theme.secondary }
        }
    }
    Button {
        id: save
        objectName: "_buttonSave"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "common_save"
        kind: Theme.Primary
    }
}
