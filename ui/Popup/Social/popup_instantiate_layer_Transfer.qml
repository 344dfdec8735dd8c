import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TransferNoticePopup"
    titleTerm: "transfer_notice_title"

    Icon { name: "redeem"; size: 96; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "_textGold"; Layout.fillWidth: true; role: Theme.Display; color: Theme.gold; centered: true; fit: true }
    // The sender as the entry names them; the words under the name are the template's.
    Label { objectName: "_textNickname"; Layout.fillWidth: true; role: Theme.Heading; centered: true; fit: true }
    Paragraph { term: "transfer_notice_from"; centered: true; color: Theme.secondary }
    buttons: [
        Button { objectName: "_buttonOk"; term: "common_ok"; kind: Theme.Primary }
    ]
}
