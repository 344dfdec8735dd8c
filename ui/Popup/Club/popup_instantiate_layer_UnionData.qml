import QtQuick
import QtQuick.Layouts
import Kit

// What each club of the union earned for it: in all, last week and this week, from games and from insurance.
Dialog {
    behaviour: "UnionDataPopup"
    titleTerm: "union_menu_data"
    titleExtras: IconButton { objectName: "_buttonExport"; icon: "outgoing_mail"; iconColor: Theme.gold }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 820

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; spacing: Theme.gap; rowSize: 236 }
    }
}
