import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "LockListPopup"
    titleTerm: "held_table_title"
    panel.width: 672

    Paragraph { term: "held_table_hint"; color: Theme.secondary }
    RecyclingList { objectName: "_scroll"; Layout.preferredHeight: 620; rowSize: 172; spacing: Theme.gap; padding: 0; sidePadding: 0 }
    HStack {
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.buttonHeight

        Label { term: "held_table_chosen"; color: Theme.secondary }
        Label { objectName: "_textRecoveryCount"; role: Theme.Heading; Layout.fillWidth: true }
        Button { objectName: "_goConfirm"; term: "common_confirm"; kind: Theme.Primary; implicitWidth: 298 }
    }
}
