import QtQuick
import QtQuick.Layouts
import Kit

// A sit-and-go at its table: its clock, level and first prizes, then its ranking and blind levels.
Page {
    id: page

    behaviour: "SitAndGoInfoInGamePopup"
    titleName: "_textTitle"

    component Figure: Column {
        property alias term: caption.term
        property alias valueName: value.objectName

        width: (page.width - 2 * Theme.margin) / 2

        Label { id: caption; width: parent.width; height: 28; role: Theme.Small; color: Theme.secondary; centered: true; fit: true }
        Label { id: value; width: parent.width; height: 36; role: Theme.Strong; centered: true; fit: true }
    }
    component PrizeLine: Row {
        property alias place: placeLabel.text
        property alias textName: amount.objectName
        spacing: 8
        Label { id: placeLabel; width: 40; height: 36; role: Theme.Caption; color: Theme.secondary }
        Mark { objectName: "_imageCurrency"; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24 }
        Label { id: amount; height: 36; role: Theme.Strong; color: Theme.gold }
    }

    Card {
        id: clocks
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 216

        Label { objectName: "_textPlayTime"; x: Theme.margin; y: 8; width: parent.width - 2 * Theme.margin; height: 36; role: Theme.Caption; color: Theme.jewel; fit: true }
        TourInfoBlindsPanel { objectName: "_blindsInfoPanel"; x: Theme.margin; y: 48; width: parent.width - 2 * Theme.margin; height: 160 }
    }
    Card {
        id: figures
        x: Theme.margin
        y: clocks.y + clocks.height + Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 132

        Row {
            y: 8
            Figure { term: "treg_sng_entries"; valueName: "_textEntries" }
            Figure { term: "common_ranking"; valueName: "_textMyRank" }
        }
        Row {
            x: Theme.margin
            y: 84
            spacing: Theme.margin
            PrizeLine { objectName: "_goPrize"; place: "1"; textName: "_textPrize" }
            PrizeLine { objectName: "_goPrize"; place: "2"; textName: "_textPrize" }
            PrizeLine { objectName: "_goPrize"; place: "3"; textName: "_textPrize" }
        }
    }
    TabBar {
        id: tabs
        y: figures.y + figures.height + Theme.gap
        width: parent.width

        Tab { objectName: "_goTap"; term: "common_ranking"; checked: true }
        Tab { objectName: "_goTap"; term: "treg_sng_blinds" }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Node {
            objectName: "_goPanel"
            anchors.fill: parent
            RecyclingList { objectName: "_rankingList"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; rowSize: 72 }
        }
        Node {
            objectName: "_goPanel"
            anchors.fill: parent
            visible: false
            RecyclingList { objectName: "_blindList"; anchors.fill: parent; padding: Theme.gap; sidePadding: Theme.margin; rowSize: 72 }
        }
    }
}
