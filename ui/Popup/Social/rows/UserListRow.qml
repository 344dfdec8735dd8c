import QtQuick
import Kit

// Three players side by side; the last row of a list may hold fewer.
Node {
    id: row

    behaviour: "gridItem_UserListItem"
    width: parent ? parent.width : Theme.screenWidth
    implicitHeight: 240

    Row {
        spacing: Theme.gap

        Repeater {
            model: 3

            UserCell { width: (row.width - 2 * Theme.gap) / 3; height: row.height }
        }
    }
}
