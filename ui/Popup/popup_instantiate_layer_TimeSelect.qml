import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TimeSelectPopup"
    titleTerm: "timeselect_title"

    HStack {
        WheelPicker { objectName: "_wheelDay"; Layout.preferredWidth: 260 }
        WheelPicker { objectName: "_wheelHour"; wraps: true; Layout.preferredWidth: 120 }
        Label { text: ":"; role: Theme.Heading }
        WheelPicker { objectName: "_wheelMinute"; wraps: true; Layout.preferredWidth: 120 }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: 28

        Label {
            objectName: "_goInvalidTime"
            anchors.fill: parent
            role: Theme.Caption
            color: Theme.negative
            centered: true
            term: "timeselect_invalid"
        }
    }

    buttons: Button { objectName: "_buttonConfirm"; kind: Theme.Primary; term: "common_confirm" }
}
