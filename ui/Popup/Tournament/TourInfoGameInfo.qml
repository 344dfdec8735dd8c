import QtQuick
import QtQuick.Layouts
import Kit

// The rules of a tournament, in its details tab. `withMemo` adds the tournament's note on top.
VStack {
    id: block

    property bool withMemo: false

    behaviour: "Mtt_GameInfo"
    spacing: 0
    visible: false

    component Line: Item {
        property alias term: caption.term
        default property alias content: right.data
        // A value too wide to stand beside its caption goes on a line of its own below it.
        readonly property bool wraps: right.width > width - caption.contentWidth - Theme.gap

        Layout.fillWidth: true
        implicitHeight: wraps ? 112 : 56

        Label { id: caption; width: parent.width * 0.4; height: 56; color: Theme.secondary; fit: true }
        Row {
            id: right
            x: parent.width - width
            y: parent.wraps ? 56 : 0
            height: 56
            spacing: 8
        }
    }
    component Value: Label { height: 56; role: Theme.Strong }
    component Mark2: Mark { anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26 }

    Paragraph { objectName: "_textTournyMemo"; visible: block.withMemo; Layout.fillWidth: true; Layout.bottomMargin: Theme.gap; color: Theme.gold }
    Line { term: "mtt_info_startchip"; Value { objectName: "_textStartChip" } }
    Line { term: "mtt_info_game"; Value { objectName: "_textGameType" } }
    Line { term: "mtt_info_players"; Value { objectName: "_textMinPlayer" } }
    Line { term: "mtt_info_level"; Value { objectName: "_textCurrentLevel" } }
    Line { term: "mtt_info_blindup"; Value { objectName: "_textBlindUp" } }
    Line { term: "mtt_info_break"; Value { objectName: "_textBreakTime" } }
    Line { objectName: "_goReEntry"; term: "mtt_info_reentry"; Value { objectName: "_textRe_entryCount" } }
    Line {
        term: "mtt_info_rebuy"
        Mark2 { objectName: "_imageReBuyCurrency" }
        Value { objectName: "_textReBuy" }
        Value { objectName: "_textReBuyCount"; color: Theme.secondary }
        Value { objectName: "_goReBuyNotAvailable"; term: "mtt_info_not_available"; color: Theme.muted }
    }
    Line {
        term: "mtt_info_addon"
        Mark2 { objectName: "_imageAddOnCurrency" }
        Value { objectName: "_textAddOn" }
        Value { objectName: "_textAddOnCount"; color: Theme.secondary }
        Value { objectName: "_goAddOnNotAvailable"; term: "mtt_info_not_available"; color: Theme.muted }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: bubble.visible ? 64 : 0

        // The tip shows while the mark is held.
        Pill {
            id: bubble
            objectName: "_goBubbleProtection"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            icon: "verified_user"
            term: "mtt_info_bubble"

            TouchArea { objectName: "_goBubbleButton"; anchors.fill: parent }
        }
        Card {
            objectName: "_goBubbleTooltip"
            x: 0
            y: -height
            width: parent.width
            height: tip.implicitHeight + 2 * Theme.gap
            visible: false
            z: 2
            color: Theme.raised

            Paragraph { id: tip; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap; term: "mtt_info_bubble_tip"; role: Theme.Caption }
        }
    }
}
