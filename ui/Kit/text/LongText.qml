import QtQuick
import Kit

// A Paragraph of any length: as tall as its text up to `maxHeight`, and scrolling beyond that. Its handle is Label.
ScrollView {
    property alias label: label
    property alias text: label.text
    property alias term: label.term
    property alias centered: label.centered
    property real maxHeight: 640

    implicitHeight: Math.min(label.implicitHeight, maxHeight)
    alwaysMarked: true

    Paragraph { id: label; size: 28; leftPadding: centered ? rightPadding : 0; rightPadding: 16 }
}
