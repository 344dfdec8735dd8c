import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "EmailPopup"

    component Section: VStack { Layout.fillWidth: true; spacing: 32 }

    Card {
        implicitHeight: 96
        color: Theme.page

        Icon { objectName: "_goCheckMark"; x: Theme.margin; height: parent.height; name: "check_circle"; color: Theme.positive }
        Label { objectName: "_textEmail"; anchors.centerIn: parent; height: parent.height; role: Theme.Strong; centered: true; fit: true }
    }
    Section {
        objectName: "_goVerificationSuccess"

        Paragraph { term: "linked_mail_pop_main"; color: Theme.secondary }
        Button { objectName: "_buttonDone"; Layout.fillWidth: true; term: "common_ok"; kind: Theme.Primary }
    }
    Section {
        objectName: "_goLinkedState"

        Paragraph { term: "linked_mail_pop_main"; color: Theme.secondary }
        Button { objectName: "_buttonLinkedChange"; Layout.fillWidth: true; term: "linked_mail_pop_edit_btn" }
    }
    Section {
        objectName: "_goUnlinkedAndChange"

        Paragraph { term: "linked_mail_pop_choice"; color: Theme.secondary }
        EqualRow {
            Button { objectName: "_buttonUnlinkEmail"; term: "linked_mail_pop_unliked_btn"; kind: Theme.Danger }
            Button { objectName: "_buttonChangeEmail"; term: "linked_mail_pop_change_btn"; kind: Theme.Primary }
        }
    }
}
