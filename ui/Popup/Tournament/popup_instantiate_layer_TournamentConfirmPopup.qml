import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TournamentConfirmPopup"
    closable: false
    spacing: 0

    // One panel for each step, in the order of the step numbers.
    VStack {
        objectName: "_goPanel"
        RegRegistPanel { objectName: "_goRegistPanel"; Layout.fillWidth: true }
    }
    VStack {
        objectName: "_goPanel"
        spacing: 36
        RegCompletePanel { objectName: "_goCompletePanel"; Layout.fillWidth: true }
        Button { objectName: "_buttonClose"; term: "common_ok"; kind: Theme.Primary; Layout.fillWidth: true }
    }
    VStack {
        objectName: "_goPanel"
        spacing: 36
        RegCompletePanel { objectName: "_goAuthCompletePanel"; Layout.fillWidth: true }
        Button { objectName: "_buttonClose"; term: "common_ok"; kind: Theme.Primary; Layout.fillWidth: true }
    }
    VStack {
        objectName: "_goPanel"
        spacing: 16
        Label { term: "treg_cancel_title"; role: Theme.Title; Layout.fillWidth: true; Layout.preferredHeight: 64 }
        Label { objectName: "_textCancelConfirmTourName"; role: Theme.Heading; color: Theme.gold; Layout.fillWidth: true; centered: true }
        Paragraph { term: "treg_cancel_ask"; centered: true }
        EqualRow {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: Theme.buttonHeight
            Button { objectName: "_buttonClose"; term: "common_no" }
            Button { objectName: "_buttonCancelConfirm"; term: "common_yes"; kind: Theme.Primary }
        }
    }
    VStack {
        objectName: "_goPanel"
        spacing: 16
        Label { term: "treg_cancel_title"; role: Theme.Title; Layout.fillWidth: true; Layout.preferredHeight: 64 }
        Label { objectName: "_textCancelTourName"; role: Theme.Heading; color: Theme.gold; Layout.fillWidth: true; centered: true }
        Paragraph { term: "treg_cancelled"; centered: true }
        Button { objectName: "_buttonClose"; term: "common_ok"; kind: Theme.Primary; Layout.fillWidth: true; Layout.topMargin: 20 }
    }
    VStack {
        objectName: "_goPanel"
        spacing: 16
        Label { term: "treg_cancel_title"; role: Theme.Title; Layout.fillWidth: true; Layout.preferredHeight: 64 }
        Label { objectName: "_textCancelErrorTourName"; role: Theme.Heading; color: Theme.gold; Layout.fillWidth: true; centered: true }
        Paragraph { term: "treg_cancel_late"; centered: true }
        Button { objectName: "_buttonClose"; term: "common_ok"; kind: Theme.Primary; Layout.fillWidth: true; Layout.topMargin: 20 }
    }
}
