import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    id: dialog

    behaviour: "ReconnectPopup"
    closable: false

    // Under the panel, so that the buttons stay within reach.
    Blocker { objectName: "_buttonDontTouch"; parent: dialog.panel.parent; z: -1 }

    Item {
        Layout.fillWidth: true
        implicitHeight: 96

        Spinner { objectName: "_goWaiting"; anchors.centerIn: parent }
        Icon { objectName: "_goSuccess"; anchors.centerIn: parent; name: "check_circle"; size: 88; color: Theme.positive }
        Icon { objectName: "_goFail"; anchors.centerIn: parent; name: "wifi_off"; size: 88; color: Theme.negative }
    }
    Paragraph { objectName: "_textMsg"; centered: true }
    EqualRow {
        objectName: "_goButtons"
        Layout.topMargin: Theme.gap

        Button { objectName: "_buttonQuit"; term: "reconnect_quit" }
        Button { objectName: "_buttonTryAgain"; term: "reconnect_try_again"; kind: Theme.Primary }
    }
}
