import QtQuick
import QtQuick.Layouts
import Kit

// The club game is over: what each player bought in for and won or lost. Closing it leaves the table.
Dialog {
    behaviour: "ClubHomeGameResultPopup"
    titleTerm: "clubgame_result_title"
    panel.width: 672

    HStack {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Label { term: "clubgame_result_player"; role: Theme.Caption; color: Theme.secondary; Layout.fillWidth: true }
        Label { term: "clubgame_result_buyin"; role: Theme.Caption; color: Theme.secondary; Layout.preferredWidth: 180; horizontalAlignment: Text.AlignRight }
        Label { term: "clubgame_result_winloss"; role: Theme.Caption; color: Theme.secondary; Layout.preferredWidth: 200; horizontalAlignment: Text.AlignRight }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 560

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; rowSize: 96; spacing: 6; padding: 0; sidePadding: 0 }
        EmptyState { objectName: "_goEmpty"; anchors.centerIn: parent; icon: "groups"; term: "clubgame_result_empty" }
    }

    buttons: [
        Button { objectName: "_buttonConfirm"; term: "clubgame_result_leave"; kind: Theme.Primary }
    ]
}
