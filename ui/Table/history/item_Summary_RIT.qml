import QtQuick
import Kit

Card {
    behaviour: "gridItem_HandHistory_RIT"
    implicitHeight: 142
    color: Theme.bar

    Icon { x: 20; y: 12; width: 80; height: 36; name: "subdirectory_arrow_right"; size: 30; color: Theme.muted }
    Label { objectName: "_textRITCount"; x: 112; y: 12; width: amount.x - x - Theme.gap; height: 36; role: Theme.Caption }
    Amount { id: amount; objectName: "_textChangeMoney"; y: 12 }
    Label { objectName: "_textHand"; x: 112; y: board.y; width: board.x - x - 8; height: board.height; size: 20 }
    CardLine { id: board; x: parent.width - width - 20; y: 58; name: "_comCard" }
}
