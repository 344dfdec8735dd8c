import QtQuick
import Kit

// Its one child is made the first time that it is shown, and kept: a tab that is never chosen is never built. The
// child sees the ids of the template that it is written in.
Item {
    default property Component content
    property string behaviour: "Deferred"

    // In a layout it asks for its content's size, and for none until the content is made.
    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
}
