import QtQuick
import QtQuick.Layouts
import Kit

// The payouts; a live event's package or a stage's seats in the next one in their place.
Node {
    id: tab

    behaviour: "Information_PrizePanel"

    Card {
        id: pool
        objectName: "objPrizePool"
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 96
        visible: false

        Label { x: Theme.margin; height: parent.height; term: "mtt_info_prizepool"; color: Theme.secondary }
        Row {
            x: question.x - width - Theme.gap
            height: parent.height
            spacing: 8

            Mark { anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30 }
            Label { objectName: "_textPrizePool"; height: parent.height; role: Theme.Heading; color: Theme.gold }
        }
        IconButton { id: question; objectName: "_goQuestionMark"; x: parent.width - (visible ? width + 8 : 8); anchors.verticalCenter: parent.verticalCenter; icon: "help_outline"; visible: false }
    }
    Item {
        id: body
        anchors { left: parent.left; right: parent.right }
        y: pool.visible ? pool.y + pool.height + Theme.gap : Theme.gap
        height: parent.height - y

        Node {
            objectName: "objScrollViewRoot"
            anchors.fill: parent

            Row {
                id: heading
                x: Theme.margin
                width: parent.width - 2 * Theme.margin

                Label { width: heading.width / 2; height: 44; leftPadding: Theme.gap; term: "mtt_info_place"; role: Theme.Caption; color: Theme.secondary }
                Label { width: heading.width / 2 - Theme.gap; height: 44; term: "mtt_info_prize"; role: Theme.Caption; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
            }
            RecyclingList {
                objectName: "_list"
                y: heading.height
                width: parent.width
                height: parent.height - y
                sidePadding: Theme.margin
                rowSize: 72
                emptyTerm: "mtt_info_no_prizes"
                emptyIcon: "emoji_events"
            }
        }
        ScrollView {
            objectName: "objLiveEventInfo"
            anchors.fill: parent
            padding: Theme.margin
            sidePadding: Theme.margin
            spacing: Theme.gap
            visible: false

            Label { objectName: "textLiveEventTitle"; Layout.fillWidth: true; role: Theme.Heading; color: Theme.gold }
            Paragraph { objectName: "textLiveEventDesc"; Layout.fillWidth: true }
        }
        ScrollView {
            objectName: "_objMultidayEventInfo"
            anchors.fill: parent
            padding: Theme.margin
            sidePadding: Theme.margin
            spacing: Theme.gap
            visible: false

            Paragraph { objectName: "_textMultidayInfo"; Layout.fillWidth: true }
            CardButton {
                objectName: "_goTargetTourny"
                implicitHeight: 104
                visible: false

                Label { x: Theme.margin; y: 14; width: parent.width - x - 72; height: 30; term: "mtt_info_next_flight"; role: Theme.Caption; color: Theme.secondary }
                Label { objectName: "textTargetTourName"; x: Theme.margin; y: 48; width: parent.width - x - 72; height: 40; role: Theme.Strong; fit: true }
                Icon { x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 36; color: Theme.gold }
            }
        }
    }
}
