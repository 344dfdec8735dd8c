import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "RunItMultiTimePopup"
    titleTerm: "rit_title"
    closable: false

    // The proposer is side 0.
    component Contender: Card {
        id: contender

        property int side

        implicitHeight: 196
        color: Theme.page

        Label {
            objectName: "_textUserNick_" + contender.side
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            role: Theme.Caption
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            spacing: 4

            CardView { objectName: "_imageUserHand_" + contender.side; width: 60; visible: false }
            CardView { objectName: "_imageUserHand_" + contender.side; width: 60; visible: false }
            CardView { objectName: "_imageUserHand_" + contender.side; width: 60; visible: false }
            CardView { objectName: "_imageUserHand_" + contender.side; width: 60; visible: false }
        }
        Label { objectName: "_textUserPercent_" + contender.side; y: 144; width: parent.width; role: Theme.Heading; centered: true }
    }
    component BoardPlace: Rectangle {
        width: 80
        height: 112
        radius: 10
        color: Theme.page

        CardView { objectName: "_imageComCard"; anchors.fill: parent }
    }

    Pill { objectName: "_textPotMoney"; Layout.alignment: Qt.AlignHCenter; textColor: Theme.gold }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8

        BoardPlace {}
        BoardPlace {}
        BoardPlace {}
        BoardPlace {}
        BoardPlace {}
    }
    EqualRow {
        Contender { side: 0 }
        Contender { side: 1 }
    }
    HStack {
        Icon { name: "timer"; size: 30; color: Theme.secondary }
        Label { objectName: "_textRemainTime"; Layout.preferredWidth: 52; role: Theme.Strong }
        BarGauge { objectName: "_imageRemainTime" }
        Tappable {
            objectName: "_buttonBuyTime"
            visible: false
            implicitWidth: price.width + 2 * 20
            implicitHeight: Theme.touchSize
            radius: Theme.smallRadius
            fill: Theme.raised

            HStack {
                id: price
                anchors.centerIn: parent
                spacing: 8

                Icon { name: "more_time"; size: 30 }
                Label { objectName: "_textBuyAddTimeJewelCount"; role: Theme.Strong; size: 24 }
                Mark { sprite: "jewel" }
            }
        }
    }
    VStack {
        objectName: "_goPropose"
        Layout.fillWidth: true
        // Each panel shows once both players are drawn.
        visible: false

        EqualRow {
            Button { objectName: "_buttonRunItTwice"; term: "rit_run_twice"; kind: Theme.Primary }
            Button { objectName: "_buttonRunIt3Times"; term: "rit_run_3times"; kind: Theme.Positive }
        }
        Button { objectName: "_buttonSkip"; Layout.fillWidth: true; term: "rit_skip" }
    }
    VStack {
        objectName: "_goConfirm"
        Layout.fillWidth: true
        visible: false
        spacing: Theme.margin

        Paragraph { objectName: "_textConfirmComment"; centered: true }
        EqualRow {
            Button { objectName: "_buttonCancel"; term: "rit_decline" }
            Button { objectName: "_buttonAccept"; term: "rit_accept"; kind: Theme.Primary }
        }
    }
}
