import QtQuick
import QtQuick.Shapes
import Kit

// A ring filled clockwise from the top, from 0 to 1.
Item {
    id: gauge

    property string behaviour
    property real value: 0
    property real thickness: 8
    property real startAngle: -90
    property color fillColor: Theme.gold
    property color trackColor: Theme.line

    implicitWidth: 96
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.clear
        border.color: gauge.trackColor
        border.width: gauge.thickness
    }
    Shape {
        anchors.fill: parent
        visible: gauge.value > 0

        ShapePath {
            strokeColor: gauge.fillColor
            strokeWidth: gauge.thickness
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: gauge.width / 2
                centerY: gauge.height / 2
                // Half a pixel inside: the software renderer never repaints what is drawn outside the item.
                radiusX: (gauge.width - gauge.thickness - 1) / 2
                radiusY: radiusX
                startAngle: gauge.startAngle
                sweepAngle: 360 * Math.min(1, gauge.value)
            }
        }
    }
}
