import QtQuick
import Kit

// A toggle with no look of its own. Inside a ToggleGroup, at any depth, it is one of that group's choices.
Tappable {
    id: toggle

    property bool checked: false
    // Only code moves a toggle that holds: a tap is reported as a click and changes nothing.
    property bool holds: false
    property Item group: {
        let item = parent
        while (item && item.isToggleGroup !== true)
            item = item.parent
        return item
    }
    readonly property bool isToggle: true
    signal changed(bool on)

    opacity: interactable ? 1 : Theme.disabledOpacity
    onClicked: if (!holds && (!checked || !group || group.allowSwitchOff)) checked = !checked
    onGroupChanged: if (group && checked) group.follow(toggle)
    onCheckedChanged: {
        if (group)
            group.follow(toggle)
        changed(checked)
    }
}
