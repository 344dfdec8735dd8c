import QtQuick
import Kit

// A tournament's prize picture, in the metal of its tier.
Icon {
    property int picture: 0
    property int tier: 0

    objectName: "_imagePrize"
    name: ({2: "military_tech", 3: "workspace_premium"})[picture] ?? "emoji_events"
    size: 38
    color: ({1: Theme.orange, 2: Theme.text, 3: Theme.gold})[tier] ?? Theme.muted
}
