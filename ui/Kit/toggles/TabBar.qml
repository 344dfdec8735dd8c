import QtQuick
import Kit

// A row of Tab toggles of equal width above a line.
ToggleGroup {
    id: bar

    default property alias content: row.data

    implicitWidth: Theme.screenWidth
    implicitHeight: Theme.buttonHeight + 2
    children: [
        Divider { y: bar.height - height; width: bar.width },
        EqualRow { id: row; x: Theme.margin; width: bar.width - 2 * x; spacing: 0 }
    ]
}
