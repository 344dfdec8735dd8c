import QtQuick
import Kit

// Its children are pages of its own size, side by side.
SnapView {
    id: pager

    property alias body: body
    default property alias content: body.data

    count: body.children.length
    flickableData: Row {
        id: body
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                children[i].width = Qt.binding(() => pager.width)
                children[i].height = Qt.binding(() => pager.height)
            }
        }
    }
}
