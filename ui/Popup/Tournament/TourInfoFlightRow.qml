import QtQuick
import Kit

// One flight of a multi-day tournament; the one on show is highlighted and has no button.
Card {
    id: row

    behaviour: "Item_MultiDayTourny"
    implicitHeight: 112

    Pill { id: day; objectName: "_textDay"; x: Theme.gap; y: 14; color: Theme.raised; role: Theme.Small }
    Icon { id: finalIcon; objectName: "_goFinalIcon"; x: day.x + day.width + 8; y: 14; size: 30; name: "emoji_events"; color: Theme.gold; visible: false }
    Label { objectName: "_textTitle"; x: Theme.gap; y: 52; width: go.x - x - Theme.gap; height: 34; role: Theme.Strong; fit: true }
    Label { objectName: "_textStartTime"; x: Math.max(140, (finalIcon.visible ? finalIcon.x + finalIcon.width : day.x + day.width) + Theme.gap); y: 14; width: go.x - x - Theme.gap; height: 30; role: Theme.Caption; color: Theme.secondary }
    Label { objectName: "_textAmount"; x: Theme.gap; y: 82; width: go.x - x - Theme.gap; height: 26; role: Theme.Small; color: Theme.gold }
    Button { id: go; objectName: "_buttonGo"; x: row.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; compact: true; term: "mtt_info_go" }
}
