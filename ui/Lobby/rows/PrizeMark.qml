import QtQuick
import Kit

// A tournament's prize picture, in the metal of its tier.
Icon {
    property int picture: 0
    property int tier: 0

    objectName: "_imagePrize"
    name: ["emoji_events", "style", "military_tech", "workspace_premium", "emoji_events"][picture] ?? "emoji_events"
    size: 38
    color: [Theme.muted, Theme.orange, Theme.text, Theme.gold][tier] ?? Theme.muted
}
