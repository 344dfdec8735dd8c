import QtQuick
import "Emoticons.js" as Emoticons
import Kit

// Its glyph is shaped only while it is shown: every seat holds one, hidden until a player sends it.
Text {
    property int number
    property int size: 72

    text: visible ? Emoticons.all[number].glyph : ""
    textFormat: Text.PlainText
    font.family: Theme.emojiFont
    font.preferShaping: true
    font.pixelSize: size
}
