import QtQuick
import QtQuick.Layouts
import Kit

// Shares its width equally among its visible children.
Row {
    id: row

    property string behaviour
    readonly property real cellWidth: {
        let count = 0
        for (let i = 0; i < children.length; ++i)
            count += children[i].visible && !(children[i] instanceof Repeater) ? 1 : 0
        return (width - spacing * Math.max(0, count - 1)) / Math.max(1, count)
    }

    function share() {
        for (let i = 0; i < children.length; ++i)
            children[i].width = cellWidth
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 0
    width: parent ? parent.width : 0
    spacing: Theme.gap
    onCellWidthChanged: share()
    onChildrenChanged: share()
}
