import QtQuick
import QtQuick.Layouts
import Kit

// The administration of a club, for its hosts and agents.
EqualRow {
    objectName: "_goBtnMenu"
    Layout.preferredHeight: 104

    component AdminButton: Tappable {
        id: tile
        property alias icon: glyph.name
        property alias term: caption.term
        default property alias extras: tile.data
        height: 104
        radius: Theme.radius
        fill: Theme.card

        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 40; color: Theme.gold }
        Label { id: caption; x: 4; y: 62; width: parent.width - 8; height: 32; role: Theme.Small; centered: true; fit: true }
    }

    AdminButton { objectName: "_buttonData"; icon: "insights"; term: "club_home_btn_data" }
    AdminButton { objectName: "_buttonMembers"; icon: "group"; term: "club_home_btn_members" }
    AdminButton { objectName: "_buttonCounter"; icon: "point_of_sale"; term: "club_home_btn_counter" }
    AdminButton { objectName: "_buttonRakeback"; icon: "paid"; term: "club_home_btn_rakeback" }
    AdminButton {
        objectName: "_buttonAdmin"
        icon: "admin_panel_settings"
        term: "club_home_btn_admin"
        Badge { objectName: "_goUnreadNotificationIcon"; x: parent.width - width - 8; y: 8; visible: false }
    }
}
