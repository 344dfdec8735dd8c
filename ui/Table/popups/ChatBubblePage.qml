import QtQuick
import Kit

// Up to nine ChatBubbleButtons.
Grid {
    columns: 3
    spacing: Theme.gap
}
