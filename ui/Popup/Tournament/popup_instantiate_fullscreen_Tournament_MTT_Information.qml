import QtQuick
import Kit

// A multi-table tournament: five tabs that stream while shown, and the button that follows its state.
Page {
    id: page

    behaviour: "Tournament_InformationPopup"

    TabBar {
        id: tabs
        objectName: "_tabs"
        width: parent.width

        Tab { term: "mtt_info_tab_info"; checked: true }
        Tab { term: "mtt_info_tab_blinds" }
        Tab { term: "mtt_info_tab_entries" }
        Tab { term: "mtt_info_tab_tables" }
        Tab { term: "mtt_info_tab_prize" }
    }
    Panel {
        id: notice
        objectName: "_goNoticeBack"
        y: tabs.height
        width: parent.width
        height: visible ? 64 : 0
        visible: false
        color: Theme.raised

        Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; name: "hourglass_top"; size: 28; color: Theme.countdown }
        Label { objectName: "_textNotice"; x: Theme.margin + 40; width: parent.width - x - Theme.margin; height: parent.height; role: Theme.Caption; fit: true }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: notice.bottom; bottom: bar.top }

        TourInfoDetailsTab { objectName: "_goPanel"; anchors.fill: parent; visible: false }
        TourInfoBlindsTab { objectName: "_goPanel"; anchors.fill: parent; visible: false }
        TourInfoEntriesTab { objectName: "_goPanel"; anchors.fill: parent; visible: false }
        TourInfoTablesTab { objectName: "_goPanel"; anchors.fill: parent; visible: false }
        TourInfoPrizeTab { objectName: "_goPanel"; anchors.fill: parent; visible: false }
    }
    Panel {
        id: bar
        y: parent.height - height
        width: parent.width
        height: 136
        color: Theme.bar

        Divider { width: parent.width }
        Label {
            objectName: "_textTicketCount"
            x: Theme.margin
            y: 8
            width: parent.width - 2 * Theme.margin
            height: 28
            role: Theme.Small
            color: Theme.secondary
        }
        Row {
            x: Theme.margin
            y: 40
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            IconButton {
                objectName: "_editButtons"
                visible: false
                icon: "edit"
            }
            IconButton {
                objectName: "_goAuthorizedBuyinButton"
                visible: false
                icon: "how_to_reg"

                Badge { objectName: "_goAuthorizedNotiIcon"; x: parent.width - width; visible: false }
            }
            Button {
                objectName: "_buttonRegist"
                labelName: "_textButton"
                width: parent.width - x
                height: Theme.buttonHeight
                kind: Theme.Primary
            }
        }
    }
}
