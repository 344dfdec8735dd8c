import QtQuick
import "Measures.js" as Measures
import Kit

// Stands for a row, or a pair of tiles, that has not arrived yet.
Node {
    id: line

    property bool paired: false

    component Bar: Rectangle { height: 20; radius: 10; color: Theme.raised }
    component Blank: Card {
        id: card

        property real textX: Measures.inset

        Bar { x: card.textX; y: 32; width: 200 }
        Bar { x: card.textX; y: 72; width: 120 }
    }

    height: paired ? Measures.tileHeight : Theme.rowHeight

    Blank {
        id: first
        width: line.paired ? (line.width - Theme.gap) / 2 : line.width
        height: line.height
        textX: line.paired ? Measures.inset : 120

        Bar { x: Measures.inset; y: 22; width: 80; height: 80; radius: 40; visible: !line.paired }
    }
    Blank { x: first.width + Theme.gap; width: first.width; height: line.height; visible: line.paired }
}
