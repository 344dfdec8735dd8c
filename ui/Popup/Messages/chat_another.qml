import QtQuick
import Kit

// The partner's message, on the left.
ChatBubble {
    mine: false
}
