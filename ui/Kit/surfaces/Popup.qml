import QtQuick
import Kit
import "../controls/Fields.js" as Fields

// The frame of every popup: a scrim (objDontTouch) and, holding the children, the item that is animated (objRoot).
Item {
    id: popup

    property string behaviour
    property int actionType: Theme.Fade
    property real actionTime: 0.5
    property alias scrimColor: scrim.color
    default property alias rootData: root.data
    readonly property bool isPopup: true

    // Keys must not go on reaching a field that the popup covers.
    function takeKeys() {
        let item = Window.activeFocusItem
        while (item && item !== popup)
            item = item.parent
        if (!item && scrim.visible)
            forceActiveFocus()
    }

    width: parent ? parent.width : Theme.screenWidth
    height: parent ? parent.height : Theme.screenHeight
    onVisibleChanged: if (visible) takeKeys()
    Component.onCompleted: takeKeys()
    Keys.onTabPressed: Fields.focusNext(popup, true)

    Blocker { id: scrim; objectName: "objDontTouch"; color: Theme.scrim }
    Item { id: root; objectName: "objRoot"; width: popup.width; height: popup.height }
}
