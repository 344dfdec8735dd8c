import QtQuick
import Kit

// One of the player's clubs: its mark, name, the player's role, its members and open games. The compact form sits
// in the home page's strip, two or more side by side.
CardButton {
    id: row

    property bool compact: false
    readonly property real textX: mark.x + mark.width + (compact ? 14 : 20)

    behaviour: "griditem_ClubList"
    implicitHeight: Theme.rowHeight
    fill: Theme.card

    ClubMark {
        id: mark
        x: row.compact ? 14 : 18
        anchors.verticalCenter: parent.verticalCenter
        size: row.compact ? 68 : 84
        atlasName: "_clubMark"
    }
    Label {
        objectName: "_textName"
        // Outlined in the colour of a club or of a union club, which the row sets.
        style: Text.Outline
        x: row.textX
        y: row.compact ? 14 : 16
        width: (row.compact ? row.width - 14 : badges.x - Theme.gap) - x
        height: 40
        role: Theme.Strong
    }
    Row {
        x: row.textX
        y: row.compact ? 62 : 66
        height: 40
        spacing: 8

        Pill { objectName: "_memberClassMark"; anchors.verticalCenter: parent.verticalCenter; role: Theme.Small; visible: false }
        Pill { objectName: "_textMemberCount"; anchors.verticalCenter: parent.verticalCenter; icon: "group"; role: Theme.Small }
        Pill { objectName: "_textTableCount"; anchors.verticalCenter: parent.verticalCenter; icon: "style"; role: Theme.Small }
    }
    Row {
        id: badges
        x: row.width - width - 20
        y: 22
        visible: !row.compact

        Pill { objectName: "_goClubState"; term: "club_badge_club"; color: Theme.green; role: Theme.Small }
        Pill { objectName: "_goUnionState"; term: "club_badge_union"; color: Theme.purple; role: Theme.Small }
    }
}
