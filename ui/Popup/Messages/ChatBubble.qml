import QtQuick
import Kit

// A message with its time beneath. A bubble that links somewhere is tappable.
Node {
    id: bubble

    property bool mine: false
    readonly property real textWidth: Math.min(Math.ceil(text.implicitWidth), width * 0.7)

    behaviour: "ChatItemInfo"
    height: back.height + 70

    Tappable {
        id: back
        objectName: "_btnMessage"
        x: bubble.mine ? bubble.width - width - Theme.margin : Theme.margin
        y: 8
        width: bubble.textWidth + 2 * Theme.margin
        height: Math.max(85, text.height + 20)
        radius: Theme.radius
        fill: bubble.mine ? Theme.green : Theme.raised

        Paragraph {
            id: text
            objectName: "_textMessage"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: bubble.width * 0.7
        }
    }
    Label {
        objectName: "_textRecvTime"
        x: bubble.mine ? back.x + back.width - width : back.x
        y: back.y + back.height + 6
        width: 240
        height: 30
        role: Theme.Small
        color: Theme.muted
        horizontalAlignment: bubble.mine ? Text.AlignRight : Text.AlignLeft
    }
}
