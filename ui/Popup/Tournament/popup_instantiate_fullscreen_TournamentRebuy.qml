import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "TournamentRebuyPopup"
    titleTerm: "clubgame_rebuy"
    spacing: 12
    titleExtras: Pill { objectName: "_goRemainTime"; label.objectName: "_textRemainTime"; icon: "timer"; role: Theme.Caption; label.size: 20 }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        Mark { objectName: "_imageChips"; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52 }
        Label { objectName: "_textBuyIn"; role: Theme.Display; size: text.length > 11 ? 54 : 72; height: 88; color: Theme.gold }
    }
    LabelledValue { term: "mtt_rebuy_chips"; valueName: "_textAddChips"; boxed: true }
    HStack {
        objectName: "_goDoubleBuyin"
        Layout.fillWidth: true

        Label { term: "mtt_rebuy_double"; Layout.fillWidth: true; elide: Text.ElideRight }
        Label { objectName: "_textNotDoubleBuyIn"; role: Theme.Caption; color: Theme.secondary }
        Switch { objectName: "_toggleDoubleBuyIn" }
    }
    HStack {
        Layout.fillWidth: true

        Mark { objectName: "_imageChips"; width: 30; height: 30 }
        LabelledValue { Layout.fillWidth: true; term: "mtt_rebuy_balance"; valueName: "_textCurrentChips" }
    }
    Paragraph { objectName: "_goRebuyInfoText"; term: "mtt_rebuy_play_info"; role: Theme.Caption; color: Theme.secondary; centered: true }

    buttons: [
        Button { objectName: "_buttonCancel"; term: "common_cancel" },
        Button { objectName: "_goConfirmBtn"; term: "mtt_rebuy_confirm"; kind: Theme.Primary }
    ]
}
