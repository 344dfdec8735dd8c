import QtQuick
import Kit

// A round portrait: an image file, else a built-in avatar by name, else an initial, else a silhouette.
Rectangle {
    id: avatar

    property string behaviour
    property alias sprite: picture.sprite
    property alias file: picture.file
    property string initial
    property int size: 88

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: picture.sprite || picture.file ? Theme.clear : initial ? Theme.blue : Theme.raised

    Label {
        anchors.centerIn: parent
        visible: !picture.sprite && !picture.file
        text: avatar.initial
        role: Theme.Strong
        size: Math.max(18, avatar.width * 0.42)
    }
    Picture {
        id: picture
        anchors.fill: parent
        atlas: "avata"
        crop: true
        radius: avatar.radius
    }
    Icon {
        anchors.centerIn: parent
        name: picture.sprite || picture.file || avatar.initial ? "" : "person"
        size: Math.max(18, avatar.width * 0.62)
        color: Theme.muted
    }
}
