import QtQuick
import QtQuick.Layouts
import Kit

// The buy-ins that wait for a host, each accepted or rejected here; the switch turns approval on and off.
Dialog {
    behaviour: "ClubAuthorizedBuyinListLobbyPopup"
    titleTerm: "clubgame_authorized_title"
    panel.width: 672

    Card {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize + 2 * Theme.gap

        Switch { objectName: "_toggleAuthorizedBuyin"; x: Theme.margin; y: Theme.gap; width: parent.width - 2 * Theme.margin; term: "clubgame_authorized_buyin"; holds: true }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 480

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; rowSize: 124; spacing: 6; padding: 0; sidePadding: 0 }
        EmptyState { objectName: "_goEmpty"; anchors.centerIn: parent; icon: "how_to_reg"; term: "clubgame_authorized_empty" }
    }
}
