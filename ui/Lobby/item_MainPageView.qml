import QtQuick
import "rows/Measures.js" as Measures
import Kit

Node {
    behaviour: "SubListViewController"

    LiveEventStrip {
        id: strip
        objectName: "_liveEventScroller"
        x: Theme.margin - Theme.gap / 2
        y: Theme.gap
        width: parent.width - 2 * x
        height: implicitHeight
        visible: false
    }
    RecyclingList {
        // Two tiles side by side in each line.
        property bool paired: false

        objectName: "mListView"
        anchors { fill: parent; topMargin: strip.visible ? strip.y + strip.height : 0 }
        padding: Theme.gap
        sidePadding: Theme.margin
        rowSize: paired ? Measures.tileHeight : Theme.rowHeight
        emptyIcon: "search_off"
    }
}
