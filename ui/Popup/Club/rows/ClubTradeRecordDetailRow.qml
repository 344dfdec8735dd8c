import QtQuick
import Kit

// One single movement of an opened record: the member, or the date under a search, the kind and the amount.
Node {
    id: row

    behaviour: "gridItem_ClubTradeRecordDetail"
    width: parent ? parent.width : Theme.screenWidth
    height: 60

    Panel { objectName: "_imageBackground"; anchors.fill: parent; radius: 12; color: Theme.raised; visible: false }
    Label { objectName: "_textDateOrNickname"; x: 16; width: row.width * 0.45; height: row.height; role: Theme.Body }
    Label { objectName: "_textTradeType"; x: row.width * 0.45 + 16; width: row.width * 0.25; height: row.height; role: Theme.Caption }
    Label { objectName: "_textTradeValue"; x: row.width - width - 16; width: row.width * 0.28; height: row.height; role: Theme.Strong; horizontalAlignment: Text.AlignRight; fit: true }
}
