import QtQuick
import "rows/Measures.js" as Measures
import Kit

Node {
    // Set by the controller for each game; the list stands on the page's lower edge.
    property real pageHeight: height

    behaviour: "SubListViewController"

    RecyclingList {
        // Two tiles side by side in each line.
        property bool paired: false

        objectName: "mListView"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(parent.pageHeight, parent.height)
        padding: Theme.gap
        sidePadding: Theme.margin
        rowSize: paired ? Measures.tileHeight : Theme.rowHeight
        emptyIcon: "search_off"
    }
}
