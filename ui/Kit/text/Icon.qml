import QtQuick
import Kit

// A Material icon.
Text {
    property string behaviour
    property string name
    property int size: 40
    readonly property bool decorative: true

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: "Material Icons"
    // The font turns a name into its glyph by ligature, which only shaping does.
    font.preferShaping: true
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    onContentWidthChanged: width => { if (width > font.pixelSize * 1.5) console.warn("No icon is named", text) }
}
