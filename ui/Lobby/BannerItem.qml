import QtQuick
import Kit

Tappable {
    color: Theme.clear
    opacity: pressed ? 0.8 : 1

    Picture {
        objectName: "_imageBanner"
        anchors { fill: parent; leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2 }
        crop: true
        radius: Theme.radius
        // It slides, and is never scaled.
        smooth: false
        // That of the page, which is all that lies under the strip.
        matte: Theme.page
    }
}
