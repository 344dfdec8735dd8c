import QtQuick
import QtQuick.Layouts
import Kit

// The origin is the centre of the middle row.
Node {
    id: controls

    property real rowPitch: 0

    behaviour: "FantasyLandController"
    visible: false

    Repeater {
        model: 3

        Node {
            required property int index

            x: 250
            y: (index - 1) * controls.rowPitch

            IconButton { objectName: "_imageConfirmBtn"; y: -64; width: 88; height: 60; radius: Theme.smallRadius; icon: "check"; iconSize: 38; iconColor: Theme.textOnGold; fill: Theme.gold }
            IconButton { objectName: "_imageCancelBtn"; y: 4; width: 88; height: 60; radius: Theme.smallRadius; icon: "undo"; iconSize: 34; fill: Theme.plate }
        }
    }

    component Key: Tappable {
        property alias term: caption.term
        property alias textColor: caption.color

        implicitHeight: 60
        radius: 12
        fill: Theme.raised

        Label { id: caption; anchors.fill: parent; anchors.margins: 2; role: Theme.Small; wrapMode: Text.Wrap; elide: Text.ElideNone; centered: true }
    }
    // In the place of the discards, of which there are none before the board is confirmed.
    component SortKey: Key { x: -340; y: -32; width: 92; height: 64; textColor: Theme.gold; fill: Theme.plate }

    SortKey { objectName: "_goSuitsBtn"; term: "ofc_sort_suits" }
    SortKey { objectName: "_goRankBtn"; term: "ofc_sort_ranks" }
    RowLayout {
        x: -354
        y: 222
        width: 708
        spacing: 4

        Repeater {
            // With the width that each name needs in any language when all nine are on show.
            model: [["onepair", 64], ["twopair", 64], ["3ofakind", 84], ["straight", 94], ["flush", 66], ["fullhouse", 66],
                    ["4ofakind", 74], ["straightflush", 94], ["royalflush", 70]]

            Key {
                required property var modelData

                objectName: "_imageJokboBtn"
                Layout.fillWidth: true
                Layout.preferredWidth: modelData[1]
                term: "handrank_" + modelData[0]
            }
        }
    }
}
