import QtQuick

Item {
    property string behaviour: "SkinObjectController"

    Item { objectName: "Objects_QYL"; visible: false }
    Item { objectName: "Objects_KOREA" }
    Item { objectName: "kept"; property string behaviour: "ObjectHideBySymbol" }
    Item { objectName: "hidden"; property string behaviour: "ObjectHideBySymbol"; property bool onlyIOSVersion: false }
}
