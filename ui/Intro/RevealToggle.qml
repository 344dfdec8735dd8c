import QtQuick
import Kit

// The eye at the end of a password field.
Toggle {
    id: toggle

    width: Theme.touchSize
    height: Theme.touchSize

    Icon {
        anchors.centerIn: parent
        name: toggle.checked ? "visibility" : "visibility_off"
        size: 36
        color: toggle.checked ? Theme.gold : Theme.secondary
    }
}
