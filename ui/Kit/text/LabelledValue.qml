import QtQuick
import QtQuick.Layouts
import Kit

// A caption on the left and its value on the right. `valueName` is the value label's objectName.
Rectangle {
    id: line

    property string behaviour
    property alias label: label
    property alias term: label.term
    property alias text: label.text
    property alias value: value.text
    property alias valueTerm: value.term
    property alias valueName: value.objectName
    property alias valueColor: value.color
    // For a mark that stands just before the value.
    readonly property alias valueLabel: value
    property bool boxed: false
    readonly property int inset: boxed ? Theme.margin : 0

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: boxed ? 84 : 52
    radius: Theme.smallRadius
    color: boxed ? Theme.page : Theme.clear

    Label {
        id: label
        x: line.inset
        width: value.x - x - Theme.gap
        height: line.height
        color: Theme.secondary
    }
    Label {
        id: value
        x: line.width - line.inset - width
        width: Math.min(implicitWidth, line.width * 0.6)
        height: line.height
        role: Theme.Strong
    }
}
