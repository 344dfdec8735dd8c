import QtQuick
import QtQuick.Layouts
import "rows"
import Kit

// The home page's clubs: the two ways into one while there is none, one or two rows, or a row that scrolls.
Node {
    behaviour: "LobbyClubListController"
    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight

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
        objectName: "_goClubList"
        anchors.fill: parent
        visible: false
        horizontal: true
        Repeater {
            model: 5
            ClubRow { objectName: "_clubList"; compact: true; Layout.fillWidth: false; Layout.preferredWidth: 320; Layout.fillHeight: true; visible: false }
        }
    }
}
