import QtQuick
import Kit

// A row of Segment toggles of equal width.
ToggleGroup {
    id: group

    default property alias content: row.data

    implicitWidth: 340
    implicitHeight: Theme.touchSize
    radius: Theme.smallRadius
    color: Theme.card
    children: EqualRow { id: row; x: 4; y: 4; width: group.width - 8; spacing: 0 }
}
