import QtQuick
import Kit

Card {
    behaviour: "gridItem_HandHistory_Insurance"
    implicitHeight: 96
    color: Theme.bar

    Icon { x: 20; width: 80; height: parent.height; name: "security"; size: 36; color: Theme.jewel }
    Label { objectName: "_textNick"; x: 112; y: 12; width: 190; height: 36; size: 22 }
    Label { x: 112; y: 48; width: 190; height: 36; term: "insurance_title"; role: Theme.Caption; fit: true }
    Label { x: 320; y: 12; height: 36; term: "insurance_premium"; role: Theme.Caption }
    Amount { objectName: "_textPremium"; y: 12; size: 24 }
    Label { x: 320; y: 48; height: 36; term: "insurance_payout"; role: Theme.Caption }
    Amount { objectName: "_textPayout"; y: 48; size: 24 }
}
