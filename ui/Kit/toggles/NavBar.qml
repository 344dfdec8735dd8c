import QtQuick
import Kit

// The bar of NavTab toggles along the bottom of the screen.
ToggleGroup {
    id: bar

    default property alias content: row.data

    implicitWidth: Theme.screenWidth
    implicitHeight: 108
    color: Theme.bar
    children: [
        Divider { width: bar.width },
        EqualRow { id: row; y: 2; spacing: 0 }
    ]
}
