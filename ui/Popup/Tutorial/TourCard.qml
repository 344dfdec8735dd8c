import QtQuick
import QtQuick.Layouts
import Kit

// A page of a tour that points at nothing: an emblem, a heading, a text and the children. Taps beside its buttons
// fall through to whatever lies below.
Node {
    property alias icon: icon.name
    property alias sprite: picture.sprite
    property alias heading: heading
    property alias body: body
    default property alias content: column.data

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.centerIn: parent
        width: 624
        height: column.height + 2 * column.y
        radius: Theme.dialogRadius
        color: Theme.card
        border.color: Theme.line

        VStack {
            id: column
            x: 40
            y: 44
            width: parent.width - 2 * x
            spacing: Theme.margin

            Picture { id: picture; visible: sprite !== ""; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 280; Layout.preferredHeight: 210 }
            Rectangle {
                visible: icon.name !== ""
                implicitWidth: 128
                implicitHeight: 128
                radius: 64
                color: Theme.raised
                Layout.alignment: Qt.AlignHCenter

                Icon { id: icon; anchors.centerIn: parent; size: 72; color: Theme.gold }
            }
            Paragraph { id: heading; role: Theme.Title; centered: true }
            Paragraph { id: body; color: Theme.secondary; centered: true; Layout.bottomMargin: Theme.gap }
        }
    }
}
