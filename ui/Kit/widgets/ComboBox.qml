import QtQuick
import Kit

// A Dropdown for the ComboBox behaviour. With `sorts`, it and each of its rows show a sort direction.
Dropdown {
    property bool sorts: false
    property var ascending: []

    behaviour: "ComboBox"
    optionIcons: sorts ? ascending.map(up => up ? "arrow_upward" : "arrow_downward") : []
}
