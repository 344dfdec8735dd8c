import QtQuick
import Kit

// What an insurance paid.
AcquiredChips {
    id: effect

    amount.color: Theme.blue
    amount.padding: 24
    amount.label.anchors.horizontalCenterOffset: 11
    amount.label.width: Math.min(amount.label.implicitWidth, amount.maxWidth - 32)

    Icon { parent: effect.amount; x: 7; anchors.verticalCenter: parent.verticalCenter; name: "security"; size: 20 }
}
