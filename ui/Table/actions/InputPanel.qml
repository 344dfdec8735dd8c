import QtQuick
import Kit

Node {
    id: panel

    readonly property int rowTop: 1146
    readonly property int rowWidth: width - 2 * Theme.margin

    behaviour: "NHPLOInputController"

    Row {
        x: panel.width - width - 14
        y: 102
        layoutDirection: Qt.RightToLeft

        IconButton { objectName: "_buttonShop"; icon: "storefront"; iconSize: 38; iconColor: Theme.secondary }
        IconButton { objectName: "_buttonLiveEvent"; icon: "emoji_events"; iconSize: 38; iconColor: Theme.gold; visible: false }
        IconButton { objectName: "_buttonRakeRace"; icon: "leaderboard"; iconSize: 38; iconColor: Theme.gold; visible: false }
    }
    Button {
        objectName: "_buttonRabbitHunting"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 776
        icon: "visibility"
        term: "action_rabbit_hunt"
        compact: true
        visible: false
    }

    ToggleGroup {
        objectName: "_reserveControls"
        behaviour: "ReserveControls"
        x: Theme.margin
        y: 1128
        width: panel.rowWidth
        allowSwitchOff: true
        visible: false

        // Each box keeps its place and its width when the offer changes, so that a tap never lands on its neighbour.
        ReserveBox { objectName: "_toggleFoldToAnyBet"; place: 0; group: null }
        ReserveBox { objectName: "_toggleFold"; place: 1; term: "action_fold_u" }
        ReserveBox { objectName: "_toggleCheckFold"; place: 2; term: "action_reserve_check_fold" }
        ReserveBox { objectName: "_toggleCheck"; place: 3; term: "action_check_u" }
        ReserveBox { objectName: "_toggleAllin"; place: 4; term: "action_allin_u" }
    }
    // The sit-out option is always there, at the right beside the player's seat; the wait for the big blind comes
    // above it when the server offers it, to a player who has no cards.
    Item {
        x: Theme.margin
        width: panel.rowWidth

        OptionBox { objectName: "_buttonWaitForBB"; toggleName: "_toggleWaitForBB"; term: "action_wait_for_bb"; anchors.right: parent.right; y: 1072 - height - Theme.gap }
        OptionBox { objectName: "_buttonSitout"; toggleName: "_toggleSitout"; term: "action_sitout_next_hand"; anchors.right: parent.right; y: 1072; visible: true }
    }
    ActionButton {
        id: comeback
        objectName: "_buttonComeback"
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.rowTop
        width: 360
        tone: "gold"
        label.term: "action_imback"
        visible: false
    }

    EqualRow {
        id: row
        objectName: "_actionControls"
        behaviour: "ActionControls"
        x: Theme.margin
        y: panel.rowTop
        width: showCards.visible ? showCards.width : panel.rowWidth
        visible: false

        ActionButton { objectName: "_actionButton" }
        ActionButton { objectName: "_actionButton" }
        ActionButton { objectName: "_actionButton" }
        ActionButton { objectName: "_actionButton" }
    }
    ActionButton {
        id: showCards
        objectName: "_buttonShowCard"
        x: panel.width - Theme.margin - width
        y: panel.rowTop
        width: (panel.rowWidth - Theme.gap) / 2
        tone: "green"
        label.text: "Show Cards"
        visible: false
    }
    // Made when the player first sizes a bet: a player who watches never does.
    Deferred {
        objectName: "_bettingPart"
        anchors.fill: parent
        visible: false

        BettingControls { objectName: "_bettingControls"; anchors.fill: parent; rowTop: panel.rowTop }
    }
}
