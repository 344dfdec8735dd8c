import QtQuick
import Kit

// The player's own message, on the right.
ChatBubble {
    mine: true
}
