import QtQuick
import Kit

// A named place that code moves things to.
Item {
    property string behaviour
}
