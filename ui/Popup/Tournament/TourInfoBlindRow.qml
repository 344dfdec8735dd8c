import QtQuick
import Kit

// A blind level, a break, or the pause that ends a day. Columns: level, blinds, ante, time bank, duration.
Panel {
    id: row

    property bool odd: false

    component Cell: Label { height: row.height; centered: true; fit: true }

    behaviour: "gridItem_Info_Blind"
    implicitHeight: 64
    color: odd ? Theme.card : Theme.clear
    radius: Theme.smallRadius

    Row {
        objectName: "_goNormal"
        anchors.fill: parent

        Cell { objectName: "_textLevel"; width: row.width * 0.14; role: Theme.Strong }
        Cell { objectName: "_textBlinds"; width: row.width * 0.34 }
        Cell { objectName: "_textAnte"; width: row.width * 0.18 }
        Cell { objectName: "_textTimeBank"; width: row.width * 0.14 }
        Cell { objectName: "_textDuration"; width: row.width * 0.2 }
    }
    Item {
        objectName: "_goBreak"
        anchors.fill: parent
        visible: false

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "coffee"; size: 28; color: Theme.jewel }
            Label { height: row.height; term: "mtt_break"; color: Theme.jewel }
            Label { objectName: "_textBreakDuration"; height: row.height }
        }
    }
    Item {
        objectName: "_goPause"
        anchors.fill: parent
        visible: false

        Divider { anchors.verticalCenter: parent.verticalCenter; width: parent.width }
        Pill { objectName: "_textPause"; anchors.centerIn: parent; visible: text !== ""; color: Theme.raised; textColor: Theme.gold; role: Theme.Caption }
    }
}
