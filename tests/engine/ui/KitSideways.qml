import QtQuick
import QtQuick.Layouts
import Kit

Node {
    anchors.fill: parent

    RecyclingList { objectName: "list"; horizontal: true; width: 720; height: 200; rowSize: 100; spacing: 0 }
    ScrollView {
        horizontal: true
        y: 200
        width: 720
        height: 200
        spacing: 0

        Node { implicitWidth: 500; Layout.fillHeight: true }
        Node { objectName: "last"; implicitWidth: 500; Layout.fillHeight: true }
    }
    Pager {
        objectName: "pager"
        y: 400
        width: 720
        height: 400

        Node { objectName: "one" }
        Node { objectName: "two" }
    }
}
