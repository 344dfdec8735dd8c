import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "TransferRecordPopup"
    titleTerm: "transfer_record_title"

    VStack {
        anchors { fill: parent; topMargin: Theme.gap }
        spacing: Theme.gap

        Segments {
            objectName: "_filters"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            Segment { term: "tarderecord_filter_all"; checked: true }
            Segment { term: "common_send" }
            Segment { term: "inbox_gift_btn_get" }
        }
        RecyclingList { objectName: "_scroll"; Layout.fillHeight: true; sidePadding: Theme.margin; spacing: 0; rowSize: 112 }
    }
    EmptyState { objectName: "_goNoMessageText"; anchors.centerIn: parent; icon: "receipt_long"; term: "transferrecord_empty"; visible: false }
}
