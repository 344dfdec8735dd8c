import QtQuick
import QtQuick.Layouts
import Kit

// Text that wraps.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
