import QtQuick
import Kit

// A list whose rows are templates, filled through the ListView handle. Rows get the list's width and keep their height.
Scroller {
    id: list

    // The usual height of a row, which stands for every row that is out of view.
    property real rowSize: Theme.rowHeight
    // -1 until code gives a count, so that the empty state does not flash before the first answer.
    property int count: -1
    property string emptyTerm
    property string emptyIcon: "inbox"
    // Room after the last row, which scrolls with the rows.
    property real endPadding: padding

    Loader {
        parent: list
        anchors.centerIn: parent
        active: list.count === 0 && list.emptyTerm !== ""
        sourceComponent: EmptyState { term: list.emptyTerm; icon: list.emptyIcon }
    }
}
