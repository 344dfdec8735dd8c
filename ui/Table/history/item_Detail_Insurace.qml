import QtQuick
import Kit

Item {
    property string behaviour: "gridItem_HandHistory_Insurance_Detail"

    implicitHeight: mandatory.visible ? 76 : 48

    Icon { x: 8; width: 80; height: 48; name: "security"; size: 28; color: Theme.jewel }
    Label { objectName: "_textNick"; x: 100; width: 166; height: 48; size: 22 }
    Amount { objectName: "_textPremium"; x: 274; y: 6; width: 390; size: 22; color: Theme.jewel; fit: true }
    Label { id: mandatory; objectName: "_texMandatoryPremium"; x: 274; y: 44; width: 390; height: 28; role: Theme.Caption; visible: text !== "" }
}
