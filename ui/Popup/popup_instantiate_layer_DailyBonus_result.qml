import QtQuick
import QtQuick.Layouts
import Kit

// What today's bonus brought.
Dialog {
    behaviour: "DailyBonusResultPopup"
    titleTerm: "dailybonus_result_title"
    actionType: Theme.Scale

    // Holds the result for a while, then lets it go: the end of the clip closes the popup.
    Node {
        objectName: "_aniPopupHide"
        behaviour: "AnimationController"
        Layout.preferredHeight: 0

        PauseAnimation { objectName: "DailyBonus_Result_1"; duration: 4000 }
    }
    Picture { objectName: "_imageCurrency"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 180; implicitHeight: 180; sprite: "shop/dbonus_1" }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Picture { objectName: "_imageCurrencyIcon"; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; sprite: "mark/gold" }
        Label { objectName: "_textCount"; role: Theme.Display; color: Theme.gold }
    }
    Label { objectName: "_textTicketCount"; Layout.fillWidth: true; role: Theme.Heading; color: Theme.gold; centered: true; fit: true }
    Paragraph { term: "dailybonus_result_text"; centered: true; color: Theme.secondary }
    buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
}
