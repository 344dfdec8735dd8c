import QtQuick
import QtQuick.Layouts
import Kit

// What Pager, SnapList and WheelPicker share: a strip of equal items that comes to rest on one of them.
Flickable {
    id: view

    property string behaviour
    property bool horizontal: true
    // Negative: no ends.
    property int count: -1
    property real itemSize: horizontal ? width : height
    // Where in the view the current item starts.
    property real snapOffset: 0
    // How far a release carries on, in seconds of its speed. With 0 a swipe moves at least one item and no further.
    property real momentum: 0
    // How a release without momentum chooses its item. "distance": a swipe moves at least one item and no further.
    // "speed": an almost still release (under 50 design pixels a second) comes back to the nearest item; a faster
    // one goes on to the next item in the direction of the swipe. "nearest": the nearest item.
    property string release: "distance"
    // In items; whole while at rest.
    property real position: 0
    readonly property int nearest: within(Math.round(position))
    property int target: 0
    property real dragStart: 0
    property bool placing: false
    // Pixels of the screen in one of the design's.
    readonly property real screenPixels: Math.min(Window.width / Theme.screenWidth, Window.height / Theme.screenHeight) *
                                         Screen.devicePixelRatio
    // Changes when a SnapList has to fill its items, which is before it reports a new current one.
    property int fillCue: 0
    // Follows a drag by `momentum` seconds, on the engine's clock; Flickable's own velocity reads the system's. Without
    // momentum it is not needed, and does not follow each step of a glide.
    property real trail: momentum > 0 ? position : 0
    // The position a tenth of a second ago, as near as a lag can tell, for the speed of a release.
    property real recent: release === "speed" ? position : 0
    readonly property real before: count < 0 ? 1e7 : snapOffset
    readonly property real after: count < 0 ? 1e7 : (horizontal ? width : height) - snapOffset - itemSize
    signal currentChanged(int index)
    signal settled(int index)

    function within(index) {
        return count < 0 ? index : Math.max(0, Math.min(count - 1, index))
    }

    function snapTo(index) {
        target = within(index)
        glide.stop()
        glide.to = target
        glide.start()
    }

    function jumpTo(index) {
        glide.stop()
        target = within(index)
        position = target
    }

    // Between items the strip stands on whole pixels of the screen: a picture between two is filtered as it is drawn,
    // at many times the cost of copying it, on every frame of a glide. This runs on each of those frames: what it sets
    // is named through the view, which finds the property once, where a bare name is looked up at every call.
    function place() {
        view.placing = true
        const offset = position * itemSize - snapOffset
        const placed = Number.isInteger(position) || !(screenPixels > 0) ? offset
                                                                          : Math.round(offset * screenPixels) / screenPixels
        if (horizontal)
            view.contentX = placed
        else
            view.contentY = placed
        view.placing = false
    }

    function follow(offset) {
        if (dragging && !placing && itemSize > 0)
            view.position = (offset + snapOffset) / itemSize
    }

    function releaseDrag() {
        const moved = position - dragStart
        if (momentum > 0)
            snapTo(Math.round(position + (position - trail)))
        else if (release === "nearest")
            snapTo(nearest)
        else if (release === "speed")
            snapTo(bySpeed((position - recent) * itemSize / 0.1))
        else if (nearest === Math.round(dragStart) && Math.abs(moved) > 0.12)
            snapTo(nearest + Math.sign(moved))
        else
            snapTo(nearest)
    }

    // Positions grow as the strip moves towards its end, against the finger.
    function bySpeed(speed) {
        if (Math.abs(speed) < 50)
            return nearest
        if (position === nearest)
            return nearest + Math.sign(speed)
        return speed > 0 ? Math.ceil(position) : Math.floor(position)
    }

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: 200
    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    // The glide takes the place of a flick.
    maximumFlickVelocity: 0
    contentWidth: horizontal ? Math.max(0, count) * itemSize : width
    contentHeight: horizontal ? height : Math.max(0, count) * itemSize
    leftMargin: horizontal ? before : 0
    rightMargin: horizontal ? after : 0
    topMargin: horizontal ? 0 : before
    bottomMargin: horizontal ? 0 : after

    onContentXChanged: if (horizontal) follow(contentX)
    onContentYChanged: if (!horizontal) follow(contentY)
    onPositionChanged: {
        if (!dragging)
            place()
        ++view.fillCue
    }
    onItemSizeChanged: place()
    onSnapOffsetChanged: place()
    onContentWidthChanged: place()
    onContentHeightChanged: place()
    onCountChanged: if (within(target) !== target) jumpTo(target)
    onNearestChanged: {
        ++view.fillCue
        currentChanged(nearest)
    }
    onDragStarted: {
        glide.stop()
        dragStart = position
    }
    onDragEnded: releaseDrag()
    Component.onCompleted: place()

    Behavior on recent {
        enabled: view.dragging && view.release === "speed"
        NumberAnimation { duration: 100 }
    }
    Behavior on trail {
        enabled: view.dragging && view.momentum > 0
        NumberAnimation { duration: view.momentum * 1000 }
    }

    NumberAnimation {
        id: glide
        target: view
        property: "position"
        duration: 260
        easing.type: Easing.OutCubic
        onFinished: view.settled(view.target)
    }
}
