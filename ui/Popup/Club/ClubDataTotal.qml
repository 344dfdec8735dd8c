import QtQuick
import QtQuick.Layouts
import Kit

// One total of the club's statistics: what it counts above its value.
Card {
    id: total

    property alias term: caption.term
    property alias icon: icon.name
    property alias valueName: value.objectName
    property alias valueColor: value.color

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 112
    radius: Theme.smallRadius

    Icon { id: icon; x: 20; y: 18; size: 28; color: Theme.secondary }
    Label { id: caption; x: 56; y: 14; width: total.width - x - 16; height: 36; role: Theme.Caption; color: Theme.secondary }
    Label { id: value; x: 20; y: 56; width: total.width - 40; height: 40; role: Theme.Heading; fit: true; text: "0" }
}
