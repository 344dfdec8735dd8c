import QtQuick
import Kit

// One grant of chips to an agent, or one claim from him. Every other row has a background.
Node {
    id: row

    property bool alternate: false

    behaviour: "gridItem_GrantCredit"
    width: parent ? parent.width : Theme.screenWidth
    height: 112

    Rectangle { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.card; visible: row.alternate }
    Label { objectName: "_textNickname"; x: Theme.margin; y: 18; width: chips.x - x - Theme.gap; role: Theme.Strong }
    Label { objectName: "_textDate"; x: Theme.margin; y: 62; width: 360; role: Theme.Caption; color: Theme.secondary }
    Label { id: chips; objectName: "_textChips"; x: row.width - width - Theme.margin; y: 18; width: 260; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
    Label { objectName: "_textType"; x: row.width - width - Theme.margin; y: 62; width: 200; role: Theme.Caption; horizontalAlignment: Text.AlignRight }
}
