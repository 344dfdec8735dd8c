import QtQuick
import Kit

Node {
    id: preview

    property int seats: 6
    // The seats' centres as fractions of the felt, clockwise from the bottom.
    readonly property var places: ({
        2: [[0.5, 1], [0.5, 0]],
        3: [[0.5, 1], [0.08, 0.15], [0.92, 0.15]],
        6: [[0.5, 1], [0.02, 0.78], [0.02, 0.22], [0.5, 0], [0.98, 0.22], [0.98, 0.78]],
        9: [[0.5, 1], [0.14, 0.95], [0, 0.63], [0, 0.31], [0.31, 0], [0.69, 0], [1, 0.31], [1, 0.63], [0.86, 0.95]]
    })[seats]

    component Seat: Node {
        id: seat

        required property int index
        readonly property var place: preview.places[index] ?? [0, 0]

        objectName: "_userInfo"
        behaviour: "TableInfo_UserInfo"
        x: Math.round(felt.x + place[0] * felt.width - width / 2)
        y: Math.round(felt.y + place[1] * felt.height - height / 2)
        width: 164
        height: 64
        visible: index < preview.seats

        Rectangle {
            objectName: "_goEmpty"
            anchors.centerIn: parent
            width: 56
            height: 56
            radius: 28
            color: Theme.plate
            border { color: Theme.line; width: 2 }

            Icon { anchors.centerIn: parent; name: "event_seat"; size: 28; color: Theme.muted }
        }
        Rectangle {
            objectName: "_goSit"
            anchors.fill: parent
            visible: false
            radius: Theme.gap
            color: Theme.plate
            border.color: Theme.line

            Flag { objectName: "_imageFlag"; x: 10; y: 10; width: 26; height: 20 }
            Label { objectName: "_textNickName"; x: 44; y: 5; width: seat.width - x - 8; height: 30; role: Theme.Caption; size: 20 }
            Label { objectName: "_textChip"; x: 8; y: 32; width: seat.width - 2 * x; height: 28; role: Theme.Strong; size: 22; centered: true; fit: true }
        }
    }

    behaviour: "TableInfo_UserPanel"
    anchors.fill: parent

    Divider { x: Theme.margin; width: preview.width - 2 * x }
    Rectangle {
        id: felt
        x: 100
        y: 56
        width: preview.width - 2 * x
        height: preview.height - 2 * y
        radius: height / 2
        color: Theme.feltEdge
        border { color: Theme.rail; width: 10 }

        Column {
            anchors.centerIn: parent
            width: 280

            Label { objectName: "_text_tableName"; width: parent.width; centered: true; color: Theme.feltText }
            Label { objectName: "_text_tableBlindInfo"; width: parent.width; centered: true; role: Theme.Caption; color: Theme.feltText }
        }
    }
    Repeater { model: 9; Seat {} }
}
