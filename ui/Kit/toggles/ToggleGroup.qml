import QtQuick
import QtQuick.Layouts
import Kit

// At most one of the toggles below it is on. It lays nothing out, and takes the size of its first child.
Rectangle {
    id: group

    property string behaviour
    property bool allowSwitchOff: false
    property Item current
    readonly property bool isToggleGroup: true
    signal selected(int index)

    // The group's toggles in the order of the template.
    function toggles(below, found) {
        for (let i = 0; i < below.children.length; ++i) {
            const child = below.children[i]
            if (child.isToggle === true && child.group === group)
                found.push(child)
            else
                toggles(child, found)
        }
        return found
    }

    function currentIndex() {
        return toggles(group, []).indexOf(current)
    }

    function select(index) {
        const toggle = toggles(group, [])[index]
        if (toggle)
            toggle.checked = true
        else if (current)
            current.checked = false
    }

    function follow(toggle) {
        const previous = current
        if (toggle.checked && previous !== toggle) {
            current = toggle
            if (previous)
                previous.checked = false
            selected(currentIndex())
        } else if (!toggle.checked && previous === toggle) {
            current = null
            selected(-1)
        }
    }

    Layout.fillWidth: true
    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    color: Theme.clear
}
