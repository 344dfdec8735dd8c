import QtQuick
import Kit

// An icon that costs no text layout until it is shown: a table has dozens, and shows few.
Icon {
    property string glyph

    name: visible ? glyph : ""
}
