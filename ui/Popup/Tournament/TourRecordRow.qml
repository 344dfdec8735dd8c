import QtQuick
import Kit

// A row of the player's tournament results. The server sends none yet, so the rows stay blank.
Card {
    implicitHeight: 88
    color: Theme.raised
}
