import QtQuick
import Kit

// A Dialog that rises from the bottom edge.
Dialog {
    docked: true
    actionType: Theme.ToTop
    actionTime: 0.3
}
