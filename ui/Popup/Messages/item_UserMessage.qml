import QtQuick
import Kit

// One conversation: the partner, the last message and its time, and the unread count or, in the delete mode, a mark.
Node {
    id: row

    behaviour: "UserMessageRow"
    height: Theme.rowHeight

    CardButton { objectName: "_buttonRow"; anchors.fill: parent }
    CheckBox {
        id: check
        objectName: "_toggleCheck"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        group: null
        visible: false
    }
    Portrait {
        objectName: "_playerPortrait"
        x: check.visible ? 76 : 20
        anchors.verticalCenter: parent.verticalCenter
        size: 84
    }
    Row {
        id: who
        x: check.visible ? 176 : 120
        y: 20
        width: time.x - x - Theme.gap
        height: 40
        spacing: 8

        Label { objectName: "_textUserNick"; width: Math.min(Math.ceil(implicitWidth), who.width - (pro.visible ? pro.width + 8 : 0) - (ambassador.visible ? ambassador.width + 8 : 0)); height: 40; role: Theme.Strong; size: 28 }
        PlayerLabel { id: pro; pro: true; objectName: "_goTeamPro"; anchors.verticalCenter: parent.verticalCenter; term: "profile_label_pro"; visible: false }
        PlayerLabel { id: ambassador; objectName: "_goAmbassador"; anchors.verticalCenter: parent.verticalCenter; term: "profile_label_ambassador"; visible: false }
    }
    Label {
        id: time
        objectName: "_textRecvTime"
        x: parent.width - width - Theme.margin
        y: 22
        width: 170
        height: 34
        role: Theme.Caption
        horizontalAlignment: Text.AlignRight
        fit: true
    }
    Label {
        objectName: "_textMessage"
        x: who.x
        y: 66
        width: badge.x - x - Theme.gap
        height: 34
        role: Theme.Caption
        dots: true
    }
    Badge {
        id: badge
        x: parent.width - width - Theme.margin
        y: 68
        objectName: "_textMessageCount"
        visible: false
    }
}
