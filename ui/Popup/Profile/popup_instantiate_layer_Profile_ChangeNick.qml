import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ProfileChangeNicknamePopup"
    titleTerm: "nickname_title"

    VStack {
        objectName: "_goNormal"
        Layout.fillWidth: true
        spacing: Theme.gap

        InputField { objectName: "_inputNickname"; placeholderTerm: "nickname_hint"; limit: 12; icon: "badge" }
    }
    VStack {
        objectName: "_goConfirm"
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: false

        Paragraph { term: "nickname_confirm_ask"; color: Theme.secondary }
        Panel {
            Layout.fillWidth: true
            implicitHeight: 96
            radius: Theme.smallRadius
            color: Theme.page

            Label { objectName: "_textChangeNick"; x: Theme.margin; width: parent.width - 2 * x; height: parent.height; role: Theme.Heading; centered: true }
        }
    }
    Paragraph { objectName: "_textError"; role: Theme.Caption; color: Theme.secondary; Layout.minimumHeight: 64 }

    buttons: [
        Button { objectName: "_btnFree"; term: "nickname_change_free"; kind: Theme.Primary; visible: false },
        // The price greyed, shown once it is known; the jewel button covers it while it can be pressed.
        Item {
            objectName: "_goDiaInactiveBtn"
            height: Theme.buttonHeight
            visible: false

            Button { anchors.fill: parent; labelName: "_textChangeInactiveDia"; mark: "jewel"; kind: Theme.Primary; interactable: false }
            Button { objectName: "_btnDiaConfirm"; anchors.fill: parent; labelName: "_textChangeDia"; mark: "jewel"; kind: Theme.Primary; visible: false }
        },
        Button { objectName: "_btnConfirm"; term: "common_confirm"; kind: Theme.Primary; visible: false }
    ]
}
