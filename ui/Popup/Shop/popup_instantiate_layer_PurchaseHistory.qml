import QtQuick
import QtQuick.Layouts
import Kit

// What the player has bought with reward points, and whether the goods have been sent.
Page {
    behaviour: "PurchaseHistoryPopup"
    titleTerm: "shop_history_title"
    actions: IconButton { objectName: "_buttonContact"; icon: "support_agent" }

    RecyclingList {
        objectName: "_scroll"
        anchors.fill: parent
        anchors.topMargin: Theme.gap
        rowSize: 172
    }
    EmptyState { objectName: "_goNoDataText"; anchors.centerIn: parent; term: "shop_history_empty"; icon: "receipt_long"; visible: false }
}
