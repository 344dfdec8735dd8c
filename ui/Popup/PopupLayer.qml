import QtQuick
import Kit

Node {
    behaviour: "PopupController"
    anchors.fill: parent

    Item { objectName: "_goParent"; anchors.fill: parent }

    Blocker {
        objectName: "_loadingPopup"
        visible: false

        Rectangle {
            objectName: "_imageDimPanel"
            anchors.fill: parent
            color: Theme.loadingScrim

            Spinner { objectName: "_goLoadingImage"; anchors.centerIn: parent; width: 96; height: 96 }
        }
    }
}
