import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ReportPopup"
    titleTerm: "report_title"

    Panel {
        Layout.fillWidth: true
        implicitHeight: 84
        radius: Theme.smallRadius
        color: Theme.page

        Icon { x: Theme.margin; height: parent.height; name: "person"; color: Theme.secondary }
        Label { objectName: "_textNick"; x: 76; width: parent.width - x - Theme.margin; height: parent.height; role: Theme.Strong }
    }
    Label { term: "report_reasons"; role: Theme.Caption; color: Theme.secondary; Layout.fillWidth: true }
    CheckBox { objectName: "_toggleBadPlay"; term: "report_reason_bad_play"; Layout.fillWidth: true }
    CheckBox { objectName: "_toggleTooBadPlay"; term: "report_reason_cheating"; Layout.fillWidth: true }
    CheckBox { objectName: "_toggleTooAbuse"; term: "report_reason_abuse"; Layout.fillWidth: true }
    CheckBox { objectName: "_toggleDirect"; term: "report_reason_own"; Layout.fillWidth: true }
    TextArea { objectName: "_InputDirectText"; placeholderTerm: "report_reason_hint"; limit: 200; Layout.preferredHeight: 160 }

    buttons: [
        Button { objectName: "_btnSend"; term: "report_send"; kind: Theme.Danger }
    ]
}
