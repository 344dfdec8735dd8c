import QtQuick
import Kit

// A few centred lines over the felt, as wide as they need.
Panel {
    id: plate

    property alias label: label
    property alias labelName: label.objectName
    property int padding: Theme.margin
    // Fits between the seats on either side.
    property int maxWidth: 390

    width: Math.min(maxWidth, Math.ceil(label.implicitWidth) + 3 * padding)
    height: label.height + 2 * padding
    radius: Theme.radius
    color: Theme.plate
    border.color: Theme.line

    Paragraph { id: label; x: 1.5 * plate.padding; y: plate.padding; width: plate.width - 2 * x; centered: true }
}
