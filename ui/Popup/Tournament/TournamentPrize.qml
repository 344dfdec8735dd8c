import QtQuick
import Kit

// One prize: the mark of its kind, or an icon for goods, and its amount or name. Shared by every tournament screen.
Row {
    property string behaviour: "TournamentPrizeItem"
    property alias role: text.role

    height: 36
    spacing: 6

    Mark { objectName: "_imageMark"; anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26 }
    Icon { objectName: "_iconGoods"; anchors.verticalCenter: parent.verticalCenter; name: "redeem"; size: 26; color: Theme.gold; visible: false }
    Label { id: text; objectName: "_textPrize"; height: parent.height; role: Theme.Strong; color: Theme.gold }
    Pill { objectName: "_goBubble"; anchors.verticalCenter: parent.verticalCenter; visible: false; term: "mtt_prize_bubble"; role: Theme.Small; color: Theme.raised }
}
