import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ForceUpdatePopup"
    closable: false

    Icon { Layout.alignment: Qt.AlignHCenter; name: "system_update"; size: 96; color: Theme.gold }
    VStack {
        objectName: "_goForceUpdate"
        spacing: 20

        Label { Layout.fillWidth: true; term: "update_force_title"; role: Theme.Title; centered: true }
        Paragraph { term: "update_force_main"; centered: true }
    }
    VStack {
        objectName: "_goRecommandUpdate"
        spacing: 20

        Label { Layout.fillWidth: true; term: "update_recommend_title"; role: Theme.Title; centered: true }
        Paragraph { term: "update_recommend_main"; centered: true }
    }

    buttons: [
        Button { objectName: "_buttonSkip"; term: "update_later" },
        Button { objectName: "_buttonOK"; term: "common_update"; kind: Theme.Primary }
    ]
}
