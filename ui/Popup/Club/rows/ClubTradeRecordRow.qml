import QtQuick
import Kit

// One chip movement of a club, or under a search one member's movements; it opens to the single movements.
CardButton {
    id: row

    behaviour: "gridItem_ClubTradeRecord"
    width: parent ? parent.width : Theme.screenWidth
    height: 120
    radius: Theme.smallRadius

    Item {
        objectName: "_goNormalState"
        width: row.width
        height: 120

        Label { objectName: "_textDate"; x: Theme.margin; y: 14; width: value.x - x - Theme.gap; role: Theme.Caption; color: Theme.secondary }
        Label { objectName: "_textNickname"; x: Theme.margin; y: 54; width: count.x - x - Theme.gap; role: Theme.Strong }
        Pill { id: count; objectName: "_textTradeCount"; x: value.x - width - Theme.gap; y: 58; role: Theme.Small }
        Label { objectName: "_textTradeType"; x: value.x; y: 14; width: value.width; role: Theme.Caption; horizontalAlignment: Text.AlignRight }
        Label { id: value; objectName: "_textTradeValue"; x: row.width - width - 72; y: 52; width: 220; role: Theme.Strong; horizontalAlignment: Text.AlignRight; fit: true }
    }
    Item {
        objectName: "_goSearchState"
        width: row.width
        height: 120
        visible: false

        Label { objectName: "_textSearchNickname"; x: Theme.margin; y: 20; width: row.width - 2 * Theme.margin - 72; role: Theme.Strong }
        Label { objectName: "_textSearchTradeType"; x: Theme.margin; y: 68; role: Theme.Caption; color: Theme.secondary }
        Label { objectName: "_textSearchTradeCount"; x: row.width - width - 72; y: 40; role: Theme.Strong; color: Theme.gold }
    }
    Icon { objectName: "_goExpandImage"; name: "expand_more"; size: 40; x: row.width - 56; y: 40; color: Theme.secondary; visible: false }
    Icon { objectName: "_goShrinkImage"; name: "expand_less"; size: 40; x: row.width - 56; y: 40; color: Theme.secondary; visible: false }
    Divider { objectName: "_goSelectLine"; y: 119; width: row.width; visible: false }
    Item {
        objectName: "_goExpandContent"
        y: 120
        width: row.width
        height: 0
        visible: false

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; sidePadding: 12; spacing: 0; rowSize: 60 }
    }
}
