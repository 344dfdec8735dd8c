import QtQuick
import Kit

// A full screen with a title bar. Children fill the room below the bar. It can be opened as a popup.
Popup {
    id: page

    property alias title: title.text
    property alias titleTerm: title.term
    property alias titleName: title.objectName
    property alias closeName: back.objectName
    property bool closable: true
    property alias actions: actions.data
    default property alias content: body.data

    actionType: Theme.ToLeft
    actionTime: 0.3

    rootData: Panel {
        anchors.fill: parent

        Panel { width: page.width; height: Theme.barHeight; color: Theme.bar }
        Divider { y: Theme.barHeight - height; width: page.width }
        IconButton {
            id: back
            objectName: "_buttonClose"
            x: Theme.gap
            anchors.verticalCenter: title.verticalCenter
            visible: page.closable
            icon: "arrow_back"
        }
        Label {
            id: title
            objectName: "_textTitle"
            x: page.closable ? 88 : Theme.margin
            width: actions.x - x - Theme.gap
            height: Theme.barHeight
            role: Theme.Title
        }
        Row {
            id: actions
            x: page.width - width - Theme.gap
            anchors.verticalCenter: title.verticalCenter
        }
        Item { id: body; y: Theme.barHeight; width: page.width; height: page.height - y }
    }
}
