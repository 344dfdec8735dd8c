import QtQuick
import Kit

// One line that scrolls while it is wider than this area.
Node {
    property alias label: label
    property alias role: label.role

    behaviour: "AreaMarqueeText"
    implicitHeight: label.implicitHeight
    clip: label.width > width

    Label {
        id: label
        objectName: "textTarget"
        height: parent.height
    }
}
