import QtQuick
import Kit

Item {
    property string behaviour: "gridItem_HandHistory_UserInfo_Detail"

    implicitHeight: 48

    PositionTag { x: 8; y: 8 }
    Label { objectName: "_textNick"; x: 100; width: action.x - x - 8; height: parent.height; size: 22 }
    ActionTag { id: action; objectName: "_imageAction"; x: 262; y: 8 }
    Amount { objectName: "_textBetMoney"; x: 364; y: 6; width: 152; size: 22; fit: true }
    Amount { objectName: "_textBuyInMoney"; x: 524; y: 6; width: 140; role: Theme.Body; size: 22; opacity: 0.65; fit: true }
}
