import QtQuick
import QtQuick.Layouts
import "rows"
import Kit

// The home page's clubs: the two ways into one while there is none, one or two rows, or a row of tiles that scrolls.
Node {
    id: strip

    behaviour: "LobbyClubListController"
    Layout.fillWidth: true
    implicitHeight: tiles.visible ? 178 : Theme.rowHeight

    ClubButtons { objectName: "_goNoClub"; anchors.fill: parent; visible: false }
    Node {
        objectName: "_goClubList1"
        anchors.fill: parent
        visible: false
        ClubRow { objectName: "_clubItemOnlyOne"; anchors.fill: parent }
    }
    EqualRow {
        objectName: "_goClubList2"
        anchors.fill: parent
        visible: false
        ClubRow { objectName: "_clubItem2Row1st"; compact: true }
        ClubRow { objectName: "_clubItem2Row2nd"; compact: true }
    }
    ScrollView {
        id: tiles

        // Set by the list: the clubs it shows here.
        property int clubCount: 0
        // Three clubs fill the strip; four and five scroll. Past five, the five tiles it holds keep their room, where
        // a width of 0 would show none of the player's clubs.
        readonly property real rowWidth: ({3: 672, 4: 910, 5: 1140})[Math.min(clubCount, 5)] || 0
        readonly property int shown: Math.min(clubCount, 5)

        objectName: "_goClubList"
        anchors.fill: parent
        visible: false
        horizontal: true
        contentWidth: rowWidth
        Repeater {
            model: 5
            ClubRow {
                objectName: "_clubList"
                tile: true
                Layout.fillWidth: false
                Layout.preferredWidth: tiles.shown > 0 ? (tiles.rowWidth - (tiles.shown - 1) * tiles.spacing) / tiles.shown : 0
                Layout.fillHeight: true
                visible: false
            }
        }
    }
}
