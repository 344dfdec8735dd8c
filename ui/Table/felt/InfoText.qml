import QtQuick
import Kit

// Words on the felt. The table gives them a tint of the felt's colour, so they need an InfoPlate behind them. They
// carry two shadows: the near one in a darker tint of the words, and a far one beneath it.
Label {
    id: words

    property color farShadowColor: "transparent"

    role: Theme.Strong
    size: 22
    centered: true
    lineHeightMode: Text.FixedHeight
    lineHeight: size + 5
    style: Text.Raised

    Text {
        // Only the words' shadow: what a player reads is the words above it.
        property bool decorative: true

        z: -1
        y: 2
        width: words.width
        height: words.height
        visible: words.farShadowColor.a > 0 && words.text !== ""
        text: words.text
        textFormat: words.textFormat
        font: words.font
        color: words.farShadowColor
        wrapMode: words.wrapMode
        maximumLineCount: words.maximumLineCount
        lineHeightMode: words.lineHeightMode
        lineHeight: words.lineHeight
        fontSizeMode: words.fontSizeMode
        minimumPixelSize: words.minimumPixelSize
        elide: words.elide
        horizontalAlignment: words.horizontalAlignment
        verticalAlignment: words.verticalAlignment
    }
}
