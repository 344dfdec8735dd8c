import QtQuick
import Kit

// One of the player's clubs: its mark, name, the player's role, its members and open games. The full form is a row of
// the club page, one every 211; the compact form sits in the home page's strip, two side by side, and the tile form
// in the strip's scrolling row of three to five.
CardButton {
    id: row

    property bool compact: false
    property bool tile: false
    readonly property bool narrow: compact || tile
    readonly property real textX: tile ? 14 : mark.x + mark.width + (compact ? 14 : 20)

    behaviour: "griditem_ClubList"
    implicitHeight: tile ? 178 : compact ? Theme.rowHeight : 211 - Theme.gap
    fill: Theme.card

    ClubMark {
        id: mark
        x: row.narrow ? 14 : 18
        y: row.tile ? 14 : (row.height - height) / 2
        size: row.tile ? 56 : row.compact ? 68 : Math.min(120, row.height - 40)
        atlasName: "_clubMark"
    }
    Label {
        objectName: "_textName"
        // Outlined in the colour of a club or of a union club, which the row sets.
        style: Text.Outline
        x: row.textX
        y: row.tile ? mark.y + mark.height + 8 : row.compact ? 14 : row.height / 2 - 46
        width: (row.narrow ? row.width - 14 : badges.x - Theme.gap) - x
        height: 40
        role: Theme.Strong
    }
    // The role's icon leads the counts; a tile wears it beside its mark, with the counts under its name.
    IconBadge {
        id: roleMark
        objectName: "_memberClassMark"
        x: row.tile ? mark.x + mark.width + 10 : row.textX
        y: row.tile ? mark.y + (mark.height - height) / 2 : counts.y + (counts.height - height) / 2
        visible: false
    }
    Row {
        id: counts
        x: row.textX + (roleMark.visible && !row.tile ? roleMark.width + spacing : 0)
        y: row.tile ? mark.y + mark.height + 54 : row.compact ? 62 : row.height / 2 + 4
        height: 40
        spacing: 8

        Pill { objectName: "_textMemberCount"; anchors.verticalCenter: parent.verticalCenter; icon: "group"; role: Theme.Small }
        Pill { objectName: "_textTableCount"; anchors.verticalCenter: parent.verticalCenter; icon: "style"; role: Theme.Small }
    }
    Row {
        id: badges
        x: row.width - width - 20
        y: row.height / 2 - 40
        visible: !row.narrow

        Pill { objectName: "_goClubState"; term: "club_badge_club"; color: Theme.green; role: Theme.Small }
        Pill { objectName: "_goUnionState"; term: "club_badge_union"; color: Theme.purple; role: Theme.Small }
    }
}
