import QtQuick
import Kit

Row {
    spacing: 4

    Icon { anchors.verticalCenter: parent.verticalCenter; name: "person"; size: 24; color: Theme.secondary }
    Label { objectName: "_textUserCount"; anchors.verticalCenter: parent.verticalCenter; role: Theme.Caption }
}
