import QtQuick
import "rows/Measures.js" as Measures
import Kit

Node {
    behaviour: "SubListViewController"

    RecyclingList {
        // Two tiles side by side in each line.
        property bool paired: false

        objectName: "mListView"
        anchors.fill: parent
        padding: Theme.gap
        sidePadding: Theme.margin
        rowSize: paired ? Measures.tileHeight : Theme.rowHeight
        emptyIcon: "search_off"
    }
}
