import QtQuick
import Kit
import Kit.Native

// One of our drawings (`sprite: "ATLAS/NAME"`) or an image file, rendered for the pixels it covers. So `smooth` matters
// only while it is scaled or turned; one that only moves can turn it off, and is then copied where it would be filtered,
// at a fraction of the cost without a graphics processor.
Item {
    id: picture

    property string behaviour
    property string sprite
    property string atlas
    property string file
    // Fill the item and cut what sticks out, where the default is to fit inside it.
    property bool crop: false
    property real radius: 0
    // The one colour that lies under it, if it only ever stands on one: drawn on it ahead, its see-through pixels
    // cost nothing more to draw than its others (without a graphics processor, several times less).
    property color matte: "transparent"
    // Multiplies every pixel, as a greyed-out picture is drawn; transparent leaves it as it is.
    property color tint: "transparent"
    readonly property real pixelScale: Math.min(Window.width / Theme.screenWidth, Window.height / Theme.screenHeight)

    implicitWidth: 64
    implicitHeight: 64

    function address(nextFile) {
        return Native.pictureUrl(atlas, nextFile === undefined ? sprite : "", nextFile === undefined ? file : nextFile,
                                 Qt.size(width * pixelScale * Screen.devicePixelRatio,
                                         height * pixelScale * Screen.devicePixelRatio),
                                 crop, radius / Math.max(1, width), matte, tint)
    }

    // Draws a file that it is to show later, at its present size.
    function prepare(nextFile) {
        Native.preparePicture(address(nextFile))
    }

    Image {
        anchors.fill: parent
        smooth: picture.smooth
        cache: picture.file === ""
        source: picture.address()
    }
}
