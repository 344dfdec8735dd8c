import QtQuick
import Kit

// One game of the club's statistics: when, what, its stakes or buy-in, its rake or fee, and what it took in all.
CardButton {
    id: row

    behaviour: "gridItem_ClubData"
    width: parent ? parent.width : Theme.screenWidth
    height: 176
    radius: Theme.smallRadius

    Row {
        x: 20
        y: 18
        spacing: 8

        Pill { objectName: "_imageGameType1"; role: Theme.Small; color: Theme.green }
        Pill { objectName: "_imageGameType2"; role: Theme.Small; color: Theme.purple; visible: false }
    }
    Label { objectName: "_textDate"; x: row.width - width - 20; y: 18; height: 40; role: Theme.Caption; color: Theme.secondary }
    Label { objectName: "_textBuyinStakeLabel"; x: 20; y: 74; width: 150; role: Theme.Caption; color: Theme.secondary }
    Label { objectName: "_textBuyinStake"; x: 170; y: 74; width: row.width / 2 - 170; role: Theme.Caption; fit: true }
    Label { objectName: "_textRakeFeeLabel"; x: 20; y: 118; width: 150; role: Theme.Caption; color: Theme.secondary }
    Label { objectName: "_textRakeFee"; x: 170; y: 118; width: row.width / 2 - 170; role: Theme.Caption }
    Label { term: "club_data_total"; x: row.width / 2 + 20; y: 74; width: row.width / 2 - 40; role: Theme.Caption; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
    Label { objectName: "_textTotalRakeFee"; x: row.width / 2 + 20; y: 112; width: row.width / 2 - 40; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
}
