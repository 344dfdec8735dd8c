import QtQuick
import QtQuick.Layouts
import Kit

// Who a player is, and two figures for one kind of game. Further children follow below; `details` go under the name,
// and `games`, a choice of the kind of game, above the figures. A profile whose figures are not captioned by the game
// hides the game's caption and names the wins figure with `winsTerm`.
Dialog {
    property alias details: details.data
    property alias games: games.data
    property alias showsGameCaption: gameCaption.visible
    property alias winsTerm: wins.captionTerm

    component Figure: Panel {
        property alias captionName: caption.objectName
        property alias captionTerm: caption.term
        property alias valueName: value.objectName
        property alias valueColor: value.color

        implicitHeight: 112
        radius: Theme.smallRadius

        Label { id: caption; x: 20; y: 14; width: parent.width - 2 * x; height: 32; role: Theme.Caption; fit: true }
        Label { id: value; x: 20; y: 50; width: caption.width; height: 48; text: "-"; role: Theme.Heading; fit: true }
    }

    titleTerm: "profile_mini_title"
    actionTime: 0.3
    titleExtras: Pill { objectName: "_textCallTime"; icon: "timer"; role: Theme.Caption; textColor: Theme.countdown; visible: false }

    HStack {
        Layout.fillWidth: true
        spacing: Theme.margin

        Portrait { objectName: "_playerPortrait"; size: 128; Layout.alignment: Qt.AlignTop }
        VStack {
            id: details
            Layout.fillWidth: true
            spacing: 6

            Label { objectName: "_textNickName"; role: Theme.Heading; Layout.fillWidth: true }
            Label { objectName: "_textUID"; role: Theme.Caption; Layout.fillWidth: true }
            Row {
                Layout.minimumHeight: 34
                spacing: 8

                Pill { objectName: "_textLevel"; role: Theme.Small; visible: false }
                PlayerLabel { objectName: "_goTeamPro"; pro: true; term: "profile_label_pro"; visible: false }
                PlayerLabel { objectName: "_goAmbassador"; term: "profile_label_ambassador"; visible: false }
            }
        }
    }
    Item {
        id: games
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
        visible: children.length > 0
    }
    VStack {
        Layout.fillWidth: true

        Label { id: gameCaption; objectName: "_textGameType"; role: Theme.Strong; color: Theme.secondary; size: 22 }
        EqualRow {
            Figure { id: wins; captionName: "_textHandWinPlayed"; valueName: "_textWinPlayed" }
            Figure { captionName: "_textBiggest"; valueName: "_textBiggestPot"; valueColor: Theme.gold }
        }
    }
}
