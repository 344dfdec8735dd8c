import QtQuick
import QtQuick.Layouts
import Kit

// One card of settings under its heading.
Card {
    property alias term: heading.term
    default property alias content: rows.data

    implicitHeight: rows.implicitHeight + 2 * rows.y
    children: VStack {
        id: rows
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: 6

        Label { id: heading; Layout.fillWidth: true; role: Theme.Strong; color: Theme.secondary; visible: text !== "" }
    }
}
