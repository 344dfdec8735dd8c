import QtQuick
import QtQuick.Layouts
import Kit

Rectangle {
    Layout.fillWidth: true
    implicitWidth: Theme.screenWidth
    implicitHeight: 2
    color: Theme.line
}
