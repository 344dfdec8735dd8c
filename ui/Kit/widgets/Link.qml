import QtQuick
import Kit

// A text that opens `url` in the browser.
Tappable {
    property string url
    property alias term: label.term
    property alias label: label

    behaviour: "TextHyperLinker"
    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity

    Label {
        id: label
        anchors.centerIn: parent
        role: Theme.Caption
        color: Theme.jewel
        font.underline: true
    }
}
