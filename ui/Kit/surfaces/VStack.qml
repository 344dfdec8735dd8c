import QtQuick
import QtQuick.Layouts
import Kit

ColumnLayout {
    property string behaviour

    spacing: Theme.gap
}
