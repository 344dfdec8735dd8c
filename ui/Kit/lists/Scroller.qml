import QtQuick
import QtQuick.Layouts
import Kit

// What ScrollView and RecyclingList share. A drag across its axis goes to the scrolling view around it.
Flickable {
    id: view

    property string behaviour
    property bool horizontal: false
    property real spacing: Theme.gap
    // Room around the content, which scrolls with it.
    property real padding: 0
    property real sidePadding: padding
    // Otherwise the scroll mark shows only while the content moves.
    property bool alwaysMarked: false
    signal bottomReached
    // Whether this movement has reported the end already.
    property bool endReported: false

    // 0 is the start and 1 the end.
    function scrollPosition() {
        const room = horizontal ? contentWidth + leftMargin - width : contentHeight + topMargin - height
        return room > 0 ? (horizontal ? contentX + leftMargin : contentY + topMargin) / room : 0
    }

    function scrollTo(position) {
        if (horizontal)
            contentX = position * Math.max(0, contentWidth + leftMargin - width) - leftMargin
        else
            contentY = position * Math.max(0, contentHeight + topMargin - height) - topMargin
    }

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: 400
    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 6000
    flickDeceleration: 3000
    // Within a pixel of the end counts: the rows' layout can stop the view a fraction short of its last pixel, where
    // the view's own end mark never came on, so a list that pages at its end was never asked for its next page.
    readonly property bool atEnd: horizontal ? contentX + width >= contentWidth + rightMargin - 1
                                             : contentY + height >= contentHeight + bottomMargin - 1
    onAtEndChanged: if (atEnd && moving) reportEnd()
    // A movement that the rows' layout ends at the end, as a wheel's can be, reports it as it stops; once a movement.
    onMovementStarted: endReported = false
    onMovementEnded: if (atEnd && !endReported) reportEnd()
    function reportEnd() {
        endReported = true
        bottomReached()
    }

    Rectangle {
        parent: view
        x: view.width - 10
        y: visible ? (view.height - height) * Math.max(0, Math.min(1, view.scrollPosition())) : 0
        width: 6
        height: visible ? Math.max(48, view.height * view.height / (view.contentHeight + view.topMargin)) : 0
        visible: (view.movingVertically || view.alwaysMarked) && view.contentHeight + view.topMargin > view.height
        radius: 3
        color: Theme.muted
    }
}
