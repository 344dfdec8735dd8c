import QtQuick
import Kit

// Between the flights of one day and the next.
Item {
    implicitHeight: 48

    Icon { anchors.centerIn: parent; name: "arrow_downward"; size: 36; color: Theme.secondary }
}
