import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TournamentAddOnPopup"
    titleTerm: "mtt_addon_title"
    spacing: 12
    titleExtras: Pill { objectName: "_textRemainTime"; icon: "timer"; role: Theme.Caption; label.size: 20 }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        Mark { objectName: "_imageChips"; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52 }
        Label { objectName: "_textBuyIn"; role: Theme.Display; size: text.length > 11 ? 54 : 72; height: 88; color: Theme.gold }
    }
    LabelledValue { term: "mtt_rebuy_chips"; valueName: "_textAddChips"; boxed: true }
    LabelledValue { term: "mtt_ingame_buyins"; valueName: "_textTotalBuyIns" }
    LabelledValue { term: "mtt_addon_count"; valueName: "_textAddOns" }
    LabelledValue { term: "mtt_addon_average"; valueName: "_textAverageStack" }
    LabelledValue { term: "mtt_rebuy_balance"; valueName: "_textCurrentChips" }

    buttons: [
        Button { objectName: "_buttonCancel"; term: "common_cancel" },
        Button { objectName: "_buttonConfirm"; term: "mtt_addon_confirm"; kind: Theme.Primary }
    ]
}
