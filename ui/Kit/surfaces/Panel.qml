import QtQuick
import Kit

// A plain coloured area.
Rectangle {
    property string behaviour

    color: Theme.page
}
