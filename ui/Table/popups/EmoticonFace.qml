import QtQuick
import "Emoticons.js" as Emoticons
import Kit

Text {
    property int number
    property int size: 72

    text: Emoticons.all[number].glyph
    textFormat: Text.PlainText
    font.family: Theme.emojiFont
    font.preferShaping: true
    font.pixelSize: size
}
