import QtQuick
import QtQuick.Layouts
import Kit

// Scrolls a column (or, when `horizontal`, a row) of children, laid out as in a VStack or an HStack.
Scroller {
    id: view

    property alias body: body
    default property alias content: body.data

    contentWidth: horizontal ? body.width + 2 * padding : width
    contentHeight: horizontal ? height : body.height + 2 * padding

    flickableData: GridLayout {
        id: body
        x: view.horizontal ? view.padding : view.sidePadding
        y: view.horizontal ? view.sidePadding : view.padding
        width: view.horizontal ? implicitWidth : view.width - 2 * x
        height: view.horizontal ? view.height - 2 * y : implicitHeight
        flow: view.horizontal ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: view.spacing
        columnSpacing: view.spacing
    }
}
