import QtQuick
import Kit

Item {
    property string behaviour: "gridItem_HandHistory_Insurance_Detail"

    implicitHeight: mandatory.visible ? 76 : 48

    Icon { x: 8; width: 80; height: 48; name: "security"; size: 28; color: Theme.jewel }
    Label { objectName: "_textNick"; x: 100; width: 166; height: 48; size: 22 }
    Amount { objectName: "_textPremium"; x: 274; y: 6; width: 390; size: 22; color: Theme.jewel; fit: true }
    Row {
        id: mandatory
        x: 664 - width
        y: 44
        spacing: 8
        visible: amount.text !== ""

        Label { height: 28; term: "hh_mandatory"; role: Theme.Caption }
        Label { id: amount; height: 28; objectName: "_texMandatoryPremium"; role: Theme.Caption }
    }
}
