import QtQuick
import Kit

// Takes no input, so the screen below stays usable. The newest line is always in view.
Node {
    behaviour: "DebugUIController"
    anchors.fill: parent

    Panel { width: parent.width; height: log.height + 20; color: Theme.shade }
    Paragraph {
        id: log
        objectName: "_textLog"
        x: 10
        y: Math.min(10, parent.height - height - 10)
        width: parent.width - 20
        size: 20
    }
}
