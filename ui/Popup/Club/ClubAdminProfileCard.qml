import QtQuick
import QtQuick.Layouts
import Kit

// The face and figures of a member's club profile: rates, last login, fee, winnings, rakeback and hands.
Card {
    id: card

    property bool showsRateButton: true
    property bool showsAgentRate: true
    default property alias extras: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.margin

    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: card.width - 2 * Theme.margin
        spacing: 6

        RowLayout {
            spacing: Theme.gap
            Portrait { objectName: "_playerPortrait"; size: 112 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label { objectName: "_textNickname"; Layout.fillWidth: true; role: Theme.Title }
                Label { objectName: "_textUID"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
                Label { objectName: "_textLastLogin"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary; fit: true }
            }
        }
        RowLayout {
            spacing: Theme.gap
            LabelledValue { term: "clubprofile_rakeback_rate"; valueName: "_textRakebackRate"; boxed: true }
            IconButton { objectName: "_goRakebackButton"; icon: "edit"; visible: card.showsRateButton }
        }
        LabelledValue { term: "clubprofile_agent_rate"; valueName: "_textAgentRakebackRate"; boxed: true; visible: card.showsAgentRate }
        LabelledValue { term: "common_fee"; valueName: "_textFee" }
        LabelledValue { term: "clubmembers_filter_winloss"; valueName: "_textWinnings" }
        LabelledValue { term: "clubmembers_filter_rakebacksent"; valueName: "_textRakeback" }
        LabelledValue { term: "clubmembers_filter_hands"; valueName: "_textHandsPlayed" }
    }
}
