import QtQuick
import Kit

// A player's label as a capsule, wherever the player is named: team pro in gold, ambassador in purple.
Pill {
    property bool pro: false

    icon: pro ? "verified" : "star"
    role: Theme.Small
    color: pro ? Theme.gold : Theme.purple
}
