import QtQuick
import Kit
import Kit.Native

// Its children are pages of its own size, side by side. Those out of view are not drawn, and stay active.
SnapView {
    id: pager

    property alias body: body
    default property alias content: body.data

    function drawShownPages() {
        for (let i = 0; i < body.children.length; ++i)
            Native.setDrawn(body.children[i], Math.abs(i - position) < 1)
    }

    count: body.children.length
    onPositionChanged: drawShownPages()
    flickableData: Row {
        id: body
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                children[i].width = Qt.binding(() => pager.width)
                children[i].height = Qt.binding(() => pager.height)
            }
            pager.drawShownPages()
        }
    }
}
