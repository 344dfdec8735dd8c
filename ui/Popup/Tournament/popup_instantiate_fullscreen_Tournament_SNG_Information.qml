import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "Tournament_SNG_InformationPopup"
    titleTerm: "treg_sng_title"

    component Fact: LabelledValue { boxed: true }

    TabBar {
        id: tabs
        width: parent.width
        Tab { objectName: "_toggleTab"; term: "treg_sng_summary"; checked: true }
        Tab { objectName: "_toggleTab"; term: "treg_sng_blinds" }
        Tab { objectName: "_toggleTab"; term: "treg_sng_entries" }
    }
    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: enter.top; bottomMargin: Theme.gap }

        Node {
            objectName: "_goPanel"
            anchors.fill: parent
            Node {
                objectName: "SNG_InfoPanel"
                behaviour: "SNG_InfoPanel"
                anchors.fill: parent

                VStack {
                    id: facts
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: 8

                    Label { objectName: "_textTitle"; role: Theme.Heading; Layout.fillWidth: true }
                    HStack {
                        Layout.fillWidth: true
                        spacing: Theme.gap
                        Fact { term: "treg_sng_players"; valueName: "_textAllUserCount"; Layout.fillWidth: true }
                        Fact { term: "treg_sng_game"; valueName: "_textGameType"; Layout.fillWidth: true }
                    }
                    HStack {
                        Layout.fillWidth: true
                        spacing: Theme.gap
                        Fact { term: "treg_sng_speed"; valueName: "_textGameSpeed"; Layout.fillWidth: true }
                        Fact { term: "treg_sng_level"; valueName: "_textBlindUp"; Layout.fillWidth: true }
                    }
                    Fact {
                        term: "common_buyin_small"
                        valueName: "_textBuyIn"
                        Mark { objectName: "_imageBuyInChips"; anchors.verticalCenter: parent.verticalCenter; x: parent.valueLabel.x - width - 8; width: 28; height: 28 }
                    }
                    Fact { term: "treg_start_chips"; valueName: "_textStartChip" }
                    Fact {
                        term: "treg_sng_prize_pool"
                        valueName: "_textPrizePool"
                        valueColor: Theme.gold
                        Mark { objectName: "_imagePrizeChips"; anchors.verticalCenter: parent.verticalCenter; x: parent.valueLabel.x - width - 8; width: 28; height: 28 }
                    }
                    Label { term: "treg_sng_prizes"; role: Theme.Strong; Layout.fillWidth: true; Layout.topMargin: 8 }
                }
                RecyclingList {
                    objectName: "_scroll"
                    anchors { left: parent.left; right: parent.right; top: facts.bottom; bottom: parent.bottom; topMargin: 8 }
                    padding: 0
                    sidePadding: Theme.margin
                    rowSize: 72
                }
            }
        }
        Node {
            objectName: "_goPanel"
            anchors.fill: parent
            Node {
                objectName: "SNG_BlindPanel"
                behaviour: "SNG_BlindPanel"
                anchors.fill: parent
                RecyclingList { objectName: "_scroll"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; rowSize: 72 }
            }
        }
        Node {
            objectName: "_goPanel"
            anchors.fill: parent
            Node {
                objectName: "SNG_EntriesPanel"
                behaviour: "SNG_EntriesPanel"
                anchors.fill: parent
                RecyclingList { objectName: "_scroll"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; rowSize: 72 }
            }
        }
    }
    Button {
        id: enter
        objectName: "_buttonRegist"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        kind: Theme.Primary
    }
}
