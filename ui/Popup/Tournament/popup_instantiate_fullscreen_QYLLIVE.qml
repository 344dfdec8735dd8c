import QtQuick
import QtQuick.Layouts
import "../../Lobby/rows"
import Kit

Page {
    behaviour: "TournamentLiveEventPopup"
    titleTerm: "treg_live_title"
    actions: [
        Item {
            width: Theme.touchSize
            height: Theme.touchSize
            Icon { anchors.centerIn: parent; name: "help_outline"; color: Theme.secondary }
            TouchArea { objectName: "_buttonTooltip"; anchors.fill: parent }
        },
        IconButton { objectName: "_buttonInformation"; icon: "public"; iconColor: Theme.secondary },
        IconButton { objectName: "_buttonExit"; icon: "close"; iconColor: Theme.secondary }
    ]

    Node {
        objectName: "_goPanel"
        anchors.fill: parent
        Node {
            objectName: "_liveEventGroup"
            behaviour: "Panel_LiveEventGroup"
            anchors.fill: parent
            RecyclingList { objectName: "_scroll"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; spacing: Theme.gap; rowSize: 280 }
        }
    }
    Node {
        objectName: "_goPanel"
        anchors.fill: parent
        visible: false
        Node {
            objectName: "_liveEventMain"
            behaviour: "Panel_LiveEventMain"
            anchors.fill: parent
            RecyclingList { objectName: "_scroll"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; spacing: Theme.gap; rowSize: 320 }
            EmptyState { objectName: "_goNoMttList"; anchors.centerIn: parent; icon: "event_busy"; term: "treg_live_no_events" }
        }
    }
    Node {
        objectName: "_goPanel"
        anchors.fill: parent
        visible: false
        Node {
            objectName: "_liveEventInfo"
            behaviour: "Panel_LiveEventInfo"
            anchors.fill: parent

            TabBar {
                id: tabs
                width: parent.width
                Tab { objectName: "_toggleInfoTab"; term: "treg_live_information"; checked: true }
                Tab { objectName: "_toggleSatelliteTab"; term: "treg_live_satellites" }
            }
            Node {
                objectName: "_infoTab"
                behaviour: "LiveEvent_InfoTab"
                anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
                RecyclingList { objectName: "_scroll"; anchors.fill: parent; padding: Theme.margin; sidePadding: Theme.margin; spacing: Theme.margin; rowSize: 360 }
            }
            Node {
                objectName: "_satelliteTab"
                behaviour: "LiveEvent_SatelliteTab"
                anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
                RecyclingList { objectName: "_scroll"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; spacing: Theme.gap; rowSize: Theme.rowHeight }
                EmptyState { objectName: "_goNoTournyText"; anchors.centerIn: parent; icon: "emoji_events"; term: "treg_live_no_satellites" }
                IconTooltip { screenShare: 0.042 }
            }
        }
    }
    Node {
        objectName: "_goToolTip"
        x: Theme.margin
        y: Theme.gap
        width: 440
        height: bg.height
        Rectangle {
            id: bg
            objectName: "_img_Bg"
            width: parent.width
            height: tip.implicitHeight + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.raised
            border.color: Theme.line
            Paragraph { id: tip; objectName: "_textLiveEventDesc"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 2 * Theme.margin; role: Theme.Caption }
        }
    }
}
