import QtQuick
import Kit

Node {
    width: Theme.screenWidth
    height: Theme.screenHeight

    TabBar {
        id: tabs
        width: parent.width

        Tab { id: first; objectName: "_tabFirst"; text: "First"; checked: true }
        Tab { id: second; objectName: "_tabSecond"; text: "Second" }
    }
    Deferred {
        objectName: "firstHolder"
        y: 100
        width: parent.width
        height: 400
        visible: first.checked

        Node { objectName: "firstPage"; behaviour: "CountedPage"; anchors.fill: parent }
    }
    Deferred {
        objectName: "secondHolder"
        y: 100
        width: parent.width
        height: 400
        visible: second.checked

        Node {
            objectName: "secondPage"
            behaviour: "CountedPage"
            anchors.fill: parent

            Label { objectName: "_textCaption"; text: second.text; y: 40 }
        }
    }
}
