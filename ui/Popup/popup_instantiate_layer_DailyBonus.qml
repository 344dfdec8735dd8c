import QtQuick
import QtQuick.Layouts
import Kit

// Seven days of logins in a row: the days collected, today's reward, and the button that collects it.
Dialog {
    id: dialog

    // One day. Today is outlined in gold; a collected day is covered by a check mark.
    component Day: Card {
        implicitHeight: 196
        color: Theme.raised

        Label { objectName: "_textDayUI"; y: 12; width: parent.width; role: Theme.Caption; centered: true; height: 32 }
        Picture { id: icon; objectName: "_imageIconUI"; anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 56; height: 56; sprite: "mark/gold" }
        // A reward without a mark, such as a ticket, names itself in the mark's place, over up to three lines.
        Label {
            objectName: "_textReword"
            x: 8
            width: parent.width - 16
            y: icon.visible ? 128 : 48
            height: icon.visible ? 48 : 136
            role: icon.visible ? Theme.Strong : Theme.Caption
            color: Theme.gold
            centered: true
            fit: icon.visible
            wrapMode: icon.visible ? Text.NoWrap : Text.Wrap
            maximumLineCount: icon.visible ? 1 : 3
        }
        Rectangle { objectName: "_goSelectUI"; anchors.fill: parent; radius: parent.radius; color: Theme.clear; border.color: Theme.gold; border.width: 4; visible: false }
        Rectangle {
            objectName: "_goCompleteUI"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.scrim
            visible: false

            Icon { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 8; name: "check_circle"; size: 40; color: Theme.positive }
        }
    }

    behaviour: "DailyBonusPopup"
    titleTerm: "dailybonus_title"

    Paragraph { term: "dailybonus_text"; color: Theme.secondary }
    GridLayout {
        Layout.fillWidth: true
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Day { Layout.fillWidth: true }
        Day { Layout.fillWidth: true }
        Day { Layout.fillWidth: true }
        Day { Layout.fillWidth: true }
        Day { Layout.fillWidth: true }
        Day { Layout.fillWidth: true }
        Day { Layout.fillWidth: true; Layout.columnSpan: 2 }
    }
    buttons: Button { objectName: "_buttonCollect"; term: "dailybonus_collect"; kind: Theme.Primary }
}
