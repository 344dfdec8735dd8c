import QtQuick
import QtQuick.Layouts
import Kit

// A club's chip movements: the period, a nickname search, the kind with its sort direction, and the rows.
VStack {
    behaviour: "ClubRecordList"
    spacing: Theme.gap

    ClubPeriodPicker {
        objectName: "_period"
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.fillWidth: true
    }
    HStack {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap

        InputField {
            objectName: "_inputSearch"
            Layout.fillWidth: true
            icon: "search"
            placeholderTerm: "clubmembers_search_hint"
            limit: 12

            IconButton { objectName: "_goSearchCancelButton"; icon: "close"; visible: false }
        }
        Button { objectName: "_buttonSearch"; term: "common_search"; compact: true }
    }
    HStack {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap

        ComboBox {
            objectName: "_comboBoxFilter"
            sorts: true
            optionTerms: ["tarderecord_filter_all", "tarderecord_filter_rakeback", "common_sendout", "counter_btn_Claimback"]
        }
        Spacer { Layout.fillWidth: true }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 120 }
        EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "receipt_long"; term: "traderecord_no_data"; visible: false }
    }
}
