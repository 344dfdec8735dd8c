import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "BlockPopup"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "block"; size: 96; color: Theme.negative }
    Paragraph { objectName: "_textNotice"; centered: true }
    LabelledValue { term: "account_block_duration"; valueName: "_textDuration"; valueColor: Theme.negative; boxed: true }
    Paragraph { objectName: "_textReleaseDate"; role: Theme.Caption; centered: true }

    buttons: [
        Button { objectName: "_buttonContactUs"; term: "login_support" },
        Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
    ]
}
