import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "MaintenancePopup"
    closable: false

    Icon { Layout.alignment: Qt.AlignHCenter; name: "construction"; size: 96; color: Theme.gold }
    Label { Layout.fillWidth: true; term: "maintenance_title"; role: Theme.Title; centered: true }
    LongText { objectName: "_textMaintenanceMsg"; centered: true }
    Panel {
        objectName: "_goMaintenanceTime"
        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight
        radius: Theme.smallRadius

        Label {
            objectName: "_textMaintenanceTime"
            anchors.fill: parent
            anchors.margins: Theme.gap
            role: Theme.Strong
            centered: true
            fit: true
        }
    }

    buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
}
