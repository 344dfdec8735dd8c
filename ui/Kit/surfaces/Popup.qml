import QtQuick
import Kit

// The frame of every popup: a scrim (objDontTouch) and, holding the children, the item that is animated (objRoot).
Item {
    id: popup

    property string behaviour
    property int actionType: Theme.Fade
    property real actionTime: 0.5
    property alias scrimColor: scrim.color
    default property alias rootData: root.data

    width: parent ? parent.width : Theme.screenWidth
    height: parent ? parent.height : Theme.screenHeight

    Blocker { id: scrim; objectName: "objDontTouch"; color: Theme.scrim }
    Item { id: root; objectName: "objRoot"; width: popup.width; height: popup.height }
}
