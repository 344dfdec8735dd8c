import QtQuick
import Kit

// A tournament's prize picture.
Icon {
    property int picture: 0

    objectName: "_imagePrize"
    name: ({2: "military_tech", 3: "workspace_premium"})[picture] ?? "emoji_events"
    size: 38
    color: Theme.secondary
}
