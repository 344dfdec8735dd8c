import QtQuick
import Kit

// One export ordered before: where it goes, the period it covers, when it was ordered and whether it has gone out.
Card {
    id: row

    behaviour: "gridItem_ClubExportRecord"
    width: parent ? parent.width : Theme.screenWidth
    height: 168
    radius: Theme.smallRadius
    color: Theme.raised

    Label { objectName: "_textEmail"; x: 20; y: 16; width: state.x - x - Theme.gap; role: Theme.Strong }
    Label { id: state; objectName: "_textSendState"; x: row.width - width - 20; y: 16; height: 40; role: Theme.Caption }
    Label { objectName: "_textPeriod"; x: 20; y: 66; width: row.width - 40; role: Theme.Caption; color: Theme.secondary }
    Label { objectName: "_textSendDate"; x: 20; y: 110; width: row.width - 40; role: Theme.Caption; color: Theme.secondary }
}
