import QtQuick
import QtQuick.Layouts
import Kit

RowLayout {
    property string behaviour

    spacing: Theme.gap
}
