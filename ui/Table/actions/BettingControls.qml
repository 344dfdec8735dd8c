import QtQuick
import Kit

// Lies between the board and the player's cards, so that both stay in sight while a bet is sized, and within the
// column that the seats leave free (ui/Table/seats/SeatRing.qml), so that no seat's name or stack is hidden.
Node {
    id: controls

    // Where the action row begins. A tap above it, beside the controls, closes them.
    property real rowTop
    readonly property real columnX: 165
    readonly property real columnWidth: 390

    behaviour: "BettingControls"

    Item {
        width: parent.width
        height: controls.rowTop

        Blocker { objectName: "_buttonCloseSizing" }
    }
    Rectangle {
        id: sizing
        objectName: "_goSizing"
        x: controls.columnX
        y: 644
        width: controls.columnWidth
        height: 256
        radius: Theme.dialogRadius
        color: Theme.card
        border.color: Theme.line

        Blocker {}
        Tappable {
            id: amount
            objectName: "_buttonNumeric"
            x: 16
            y: 16
            width: dial.x - x - Theme.gap
            height: 72
            fill: Theme.page

            Label {
                objectName: "_textBetAmount"
                x: 56
                width: parent.width - 2 * x
                height: parent.height
                role: Theme.Title
                size: 40
                color: Theme.gold
                centered: true
                fit: true
            }
            Icon { x: parent.width - size - 16; height: parent.height; name: "dialpad"; size: 32; color: Theme.secondary }
        }
        BettingDial { id: dial; x: sizing.width - width - amount.x; y: amount.y; width: 151; height: amount.height }

        IconButton { id: minus; objectName: "_buttonMinus"; x: amount.x; y: 100; icon: "remove"; iconSize: 36; fill: Theme.raised }
        Slider { objectName: "_sliderBetting"; x: minus.x + minus.width + 16; y: minus.y; width: sizing.width - 2 * x }
        IconButton { objectName: "_buttonPlus"; x: sizing.width - width - amount.x; y: minus.y; icon: "add"; iconSize: 36; fill: Theme.raised }

        // The first preset is the largest by default, and so lies at the slider's high end.
        EqualRow {
            x: amount.x
            y: 176
            width: sizing.width - 2 * x
            layoutDirection: Qt.RightToLeft

            Button { objectName: "_buttonHotKey"; compact: true; height: Theme.touchSize }
            Button { objectName: "_buttonHotKey"; compact: true; height: Theme.touchSize }
            Button { objectName: "_buttonHotKey"; compact: true; height: Theme.touchSize }
            Button { objectName: "_buttonHotKey"; compact: true; height: Theme.touchSize }
        }
    }
    // In the place of the sizing and up over the board, so that the player's own seat and timer stay in sight.
    AmountKeypad {
        objectName: "_numericInputController"
        width: parent.width
        height: controls.rowTop
        panel.x: controls.columnX
        panel.y: sizing.y + sizing.height - panel.height
        panel.width: controls.columnWidth
    }
    ActionButton {
        objectName: "_buttonConfirm"
        tone: "gold"
        label.objectName: "_textConfirmAction"
        amountLabel.objectName: "_textConfirmAmount"

        Icon { objectName: "_confirmText"; x: parent.width - size - 8; y: 8; name: "keyboard_return"; size: 24; color: parent.ink }
    }
}
