import QtQuick
import QtQuick.Layouts
import Kit

// A data export by e-mail: the order with its price, and the exports ordered before.
Dialog {
    behaviour: "ClubDataExportPopup"
    titleTerm: "dataexport_title"

    TabBar {
        objectName: "_tabs"
        Layout.fillWidth: true

        Tab { id: orderTab; objectName: "_tabOrder"; term: "dataexport_tab_order"; checked: true }
        Tab { id: recordTab; objectName: "_tabRecords"; term: "dataexport_tab_records" }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 700

        VStack {
            behaviour: "ClubDataExportDataTab"
            objectName: "_exportDataTab"
            anchors.fill: parent
            visible: orderTab.checked
            spacing: Theme.gap

            InputField { objectName: "_inputEmail"; icon: "mail"; contentType: Theme.Email; placeholderTerm: "dataexport_email_hint"; limit: 64 }
            Label { objectName: "_textEmailError"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.negative }
            Card {
                implicitHeight: 84
                radius: Theme.smallRadius
                color: Theme.page

                Label { x: Theme.margin; width: 150; height: parent.height; term: "dataexport_period"; color: Theme.secondary }
                Label { objectName: "_textPeriod"; x: 170; width: parent.width - x - Theme.margin; height: parent.height; role: Theme.Strong; fit: true; horizontalAlignment: Text.AlignRight }
            }
            CheckBox { objectName: "_toggleTradeRecord"; Layout.fillWidth: true; group: null; term: "dataexport_trade_record" }
            Node {
                objectName: "_goDiamondStatement"
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize

                CheckBox { objectName: "_toggleDiamondStatement"; anchors.fill: parent; group: null; term: "dataexport_diamond_statement" }
            }
            Node {
                objectName: "_goUnionData"
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize

                CheckBox { objectName: "_toggleUnionData"; anchors.fill: parent; group: null; term: "dataexport_union_data" }
            }
            Spacer {}
            HStack {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label { term: "dataexport_cost"; Layout.fillWidth: true; role: Theme.Strong }
                Mark { sprite: "jewel"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                Label { objectName: "_textCost"; role: Theme.Heading; color: Theme.jewel }
            }
            Button { objectName: "_buttonExport"; Layout.fillWidth: true; kind: Theme.Primary; icon: "outgoing_mail"; term: "dataexport_button" }
        }
        Node {
            behaviour: "ClubDataExportRecordTab"
            objectName: "_exportRecordTab"
            anchors.fill: parent
            visible: recordTab.checked

            RecyclingList { objectName: "_scroll"; anchors.fill: parent; spacing: Theme.gap; rowSize: 168 }
            EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "outgoing_mail"; term: "dataexport_no_records"; visible: false }
        }
    }
}
