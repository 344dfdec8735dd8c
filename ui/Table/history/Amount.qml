import QtQuick
import Kit

// An amount at the right end of a row.
Label {
    x: parent.width - 20 - width
    width: Math.min(Math.ceil(implicitWidth), 240)
    height: 36
    role: Theme.Strong
    horizontalAlignment: Text.AlignRight
}
