import QtQuick
import Kit

// One line of plain text that elides. `fit` shrinks it first.
Text {
    property string behaviour
    property string term
    property var termArgs
    property int role: Theme.Body
    property int size: Theme.fontSize(role)
    property bool fit: false
    property bool centered: false

    function showTerm(key, args) {
        term = ""
        termArgs = args
        term = key
        text = Qt.binding(() => Terms.get(term, termArgs))
    }

    text: term ? Terms.get(term, termArgs) : ""
    textFormat: Text.PlainText
    color: role === Theme.Caption ? Theme.secondary : Theme.text
    font.pixelSize: size
    font.weight: Theme.fontWeight(role)
    fontSizeMode: fit ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 18
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
