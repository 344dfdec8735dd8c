import QtQuick
import Kit

// A column of rows on one card.
Card {
    property alias sidePadding: rows.x
    default property alias content: rows.data

    implicitHeight: rows.implicitHeight + 2 * rows.y
    children: VStack { id: rows; x: Theme.margin; y: 6; width: parent.width - 2 * x; spacing: 0 }
}
