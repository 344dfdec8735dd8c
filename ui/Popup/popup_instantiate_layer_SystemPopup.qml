import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "SystemMessagePopup"
    closable: false

    Icon { Layout.alignment: Qt.AlignHCenter; name: "campaign"; size: 72; color: Theme.gold }
    LongText { objectName: "_textMsg"; centered: true }
}
