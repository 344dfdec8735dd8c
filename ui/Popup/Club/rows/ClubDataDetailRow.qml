import QtQuick
import Kit

// One player of a game: the nickname, hands played or finishing place, and the result.
Panel {
    id: row

    behaviour: "gridItem_ClubDataDetail"
    width: parent ? parent.width : Theme.screenWidth
    height: 80
    radius: Theme.smallRadius

    Label { objectName: "_textNickname"; x: 24; width: row.width * 0.45 - 24; height: row.height; role: Theme.Body }
    Label { objectName: "_textHandsOrRanking"; x: row.width * 0.45; width: row.width * 0.2; height: row.height; role: Theme.Body; horizontalAlignment: Text.AlignRight }
    Label { objectName: "_textValue"; x: row.width * 0.65; width: row.width * 0.35 - 24; height: row.height; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
}
