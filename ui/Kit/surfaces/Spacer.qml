import QtQuick
import QtQuick.Layouts
import Kit

// Takes the room that is left along a VStack or an HStack.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
