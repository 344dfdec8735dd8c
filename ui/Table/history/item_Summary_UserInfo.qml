import QtQuick
import Kit

Card {
    behaviour: "gridItem_HandHistory_UserInfo"
    implicitHeight: 142

    PositionTag { x: 20; y: 14 }
    Label { objectName: "_textNick"; x: 112; y: 12; width: amount.x - x - Theme.gap; height: 36; role: Theme.Strong }
    Amount { id: amount; objectName: "_textChangeMoney"; y: 12 }
    CardLine { id: hand; x: 20; y: 58; name: "_handCard"; count: 4 }
    Paragraph { objectName: "_textHand"; x: hand.x + hand.width + Theme.gap; y: hand.y; width: board.x - x - 8; height: hand.height; size: 20; lineHeight: 1; verticalAlignment: Text.AlignVCenter }
    CardLine { id: board; x: parent.width - width - 20; y: hand.y; name: "_comCard" }
}
