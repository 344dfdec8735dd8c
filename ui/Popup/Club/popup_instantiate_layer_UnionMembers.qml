import QtQuick
import QtQuick.Layouts
import Kit

// The clubs of a union, or the clubs that ask to join it.
Dialog {
    behaviour: "UnionMembersPopup"
    titleTerm: "union_menu_members"

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 760

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; spacing: Theme.gap; rowSize: Theme.rowHeight }
        EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group_add"; term: "union_no_applicants"; visible: false }
    }
}
