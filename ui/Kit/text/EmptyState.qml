import QtQuick
import Kit

// What a list shows in place of rows. Centre it on the list.
Column {
    property string behaviour
    property alias label: label
    property alias term: label.term
    property alias text: label.text
    property alias labelName: label.objectName
    property alias icon: icon.name

    width: 520
    spacing: 20

    Icon { id: icon; width: parent.width; name: "inbox"; size: 96; color: Theme.line }
    Paragraph { id: label; width: parent.width; centered: true; color: Theme.secondary }
}
