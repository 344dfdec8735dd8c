import QtQuick
import Kit

// One line of plain text that elides. `fit` shrinks it first. With `dots`, a text that does not fit is cut instead to
// the characters that fit less four, followed by "...", and that cut is the text the label holds.
Text {
    id: label

    property string behaviour
    property string term
    property var termArgs
    property int role: Theme.Body
    property int size: Theme.fontSize(role)
    property bool fit: false
    property bool centered: false
    property bool dots: false
    property string _whole
    property string _cut

    function showTerm(key, args) {
        term = ""
        termArgs = args
        term = key
        text = Qt.binding(() => Terms.get(term, termArgs))
    }

    function cutToWidth() {
        const fits = piece => metrics.advanceWidth(piece) <= width
        let shown = _whole
        if (width > 0 && !fits(_whole)) {
            // Whole characters, so that a pair of surrogates is never split.
            const characters = Array.from(_whole)
            let low = 0
            let high = characters.length
            while (low < high) {
                const middle = Math.ceil((low + high) / 2)
                if (fits(characters.slice(0, middle).join("")))
                    low = middle
                else
                    high = middle - 1
            }
            shown = characters.slice(0, Math.max(0, low - 4)).join("") + "..."
        }
        _cut = shown
        text = shown
    }

    onTextChanged: function () {
        if (dots && label.text !== _cut) {
            _whole = label.text
            cutToWidth()
        }
    }
    onWidthChanged: if (dots) cutToWidth()
    onFontChanged: if (dots) cutToWidth()

    FontMetrics {
        id: metrics
        font: label.font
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
