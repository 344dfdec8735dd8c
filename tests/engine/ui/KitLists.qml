import QtQuick
import Kit

Node {
    anchors.fill: parent

    RecyclingList { objectName: "list"; width: 720; height: 500; rowSize: 100; spacing: 0 }
    SnapList { objectName: "carousel"; y: 500; width: 720; height: 400 }
    WheelPicker { objectName: "wheel"; y: 920; options: ["a", "b", "c"]; wraps: true }
}
