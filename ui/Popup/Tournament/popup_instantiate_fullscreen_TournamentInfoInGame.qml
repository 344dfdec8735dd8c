import QtQuick
import QtQuick.Layouts
import Kit

// A tournament's information at its table: its clocks and level, then the ranking, prizes, tables and blinds.
Page {
    id: page

    component Figure: Column {
        property alias term: caption.term
        property alias valueName: value.objectName

        width: (page.width - 2 * Theme.margin) / 4

        Label { id: caption; width: parent.width; height: 28; role: Theme.Small; color: Theme.secondary; centered: true; fit: true }
        Label { id: value; width: parent.width; height: 36; role: Theme.Strong; centered: true; fit: true }
    }

    behaviour: "TournamentInfoInGamePopup"

    Card {
        id: clocks
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 216

        Label { objectName: "_textPlayTime"; x: Theme.margin; y: 8; width: parent.width / 2 - x; height: 36; role: Theme.Caption; color: Theme.jewel; fit: true }
        Label { objectName: "_textLRTime"; x: parent.width / 2; y: 8; width: parent.width / 2 - Theme.margin; height: 36; role: Theme.Caption; color: Theme.negative; fit: true }
        TourInfoBlindsPanel { objectName: "_blindsInfoPanel"; x: Theme.margin; y: 48; width: parent.width - 2 * Theme.margin; height: 160 }
    }
    TabBar {
        id: tabs
        objectName: "_tabs"
        y: clocks.y + clocks.height + Theme.gap
        width: parent.width

        Tab { term: "mtt_ingame_tab_ranking"; checked: true }
        Tab { term: "mtt_info_tab_prize" }
        Tab { term: "mtt_info_tab_tables" }
        Tab { term: "mtt_info_tab_blinds" }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Node {
            objectName: "_goPanel"
            anchors.fill: parent
            visible: false

            Card {
                id: figures
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * Theme.margin
                height: 150

                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Row {
                        Figure { term: "mtt_ingame_position"; valueName: "_textMyPosition" }
                        Figure { term: "mtt_info_entries"; valueName: "_textEntries" }
                        Figure { term: "mtt_info_largest"; valueName: "_textLargestStack" }
                        Figure { term: "mtt_info_smallest"; valueName: "_textSmallestStack" }
                    }
                    Row {
                        Figure { term: "mtt_info_average"; valueName: "_textAverageStack" }
                        Figure { term: "mtt_ingame_buyins"; valueName: "_textTotalBuyIns" }
                        Figure { term: "mtt_info_rebuy"; valueName: "_textRebuys" }
                        Figure { term: "mtt_info_addon"; valueName: "_textAddons" }
                    }
                }
            }
            Node {
                behaviour: "TournamentPopupRankingTap"
                y: figures.y + figures.height + Theme.gap
                width: parent.width
                height: parent.height - y

                RecyclingList { objectName: "_list"; anchors.fill: parent; sidePadding: Theme.margin; rowSize: 72; emptyTerm: "mtt_info_no_entries"; emptyIcon: "group" }
            }
        }
        Node {
            objectName: "_goPanel"
            behaviour: "TournamentPopupPrizeTap"
            anchors.fill: parent
            visible: false

            Card {
                id: pool
                objectName: "objPrizePool"
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * Theme.margin
                height: 88

                Label { x: Theme.margin; height: parent.height; term: "mtt_info_prizepool"; color: Theme.secondary }
                Row {
                    x: parent.width - width - Theme.margin
                    height: parent.height
                    spacing: 8

                    Mark { anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30 }
                    Label { objectName: "_textPrizePool"; height: parent.height; role: Theme.Heading; color: Theme.gold }
                }
            }
            Item {
                y: pool.visible ? pool.y + pool.height + Theme.gap : Theme.gap
                width: parent.width
                height: parent.height - y

                Node {
                    objectName: "objScrollViewRoot"
                    anchors.fill: parent

                    RecyclingList { objectName: "_list"; anchors.fill: parent; sidePadding: Theme.margin; rowSize: 72; emptyTerm: "mtt_info_no_prizes"; emptyIcon: "emoji_events" }
                }
                ScrollView {
                    objectName: "objLiveEventInfo"
                    anchors.fill: parent
                    padding: Theme.margin
                    sidePadding: Theme.margin
                    spacing: Theme.gap

                    Label { objectName: "textLiveEventTitle"; Layout.fillWidth: true; role: Theme.Heading; color: Theme.gold }
                    Paragraph { objectName: "textLiveEventDesc"; Layout.fillWidth: true }
                }
            }
        }
        Node {
            objectName: "_goPanel"
            behaviour: "TournamentPopupTableListTap"
            anchors.fill: parent
            visible: false

            component Heading: Label { width: heading.width / 4; height: 44; role: Theme.Caption; color: Theme.secondary; centered: true; fit: true }

            // The count comes from the tab; the words after it are the template's.
            Row {
                x: Theme.margin
                height: 52
                spacing: 8

                Label { id: tablesLeft; objectName: "_textTableLeft"; height: parent.height; role: Theme.Strong }
                Label { height: parent.height; role: Theme.Strong; term: "mtt_tables_tableleft"; visible: tablesLeft.text !== "" }
            }
            Row {
                id: heading
                x: Theme.margin
                y: 52
                width: parent.width - 2 * Theme.margin

                Heading { term: "mtt_info_table" }
                Heading { term: "mtt_info_players_short" }
                Heading { term: "mtt_info_smallest" }
                Heading { term: "mtt_info_largest" }
            }
            RecyclingList {
                objectName: "_list"
                y: heading.y + heading.height
                width: parent.width
                height: parent.height - y
                sidePadding: Theme.margin
                spacing: 8
                rowSize: Theme.buttonHeight
                emptyTerm: "mtt_info_no_tables"
                emptyIcon: "table_restaurant"
            }
            TourInfoTableDetail { objectName: "_tournamentPlayerInfoInTable"; anchors.fill: parent; visible: false }
        }
        Node {
            objectName: "_goPanel"
            behaviour: "TournamentPopupBlindsTap"
            anchors.fill: parent
            visible: false

            component BlindHeading: Label { height: 48; role: Theme.Caption; color: Theme.secondary; centered: true; fit: true }

            Row {
                id: blindHeading
                x: Theme.margin
                width: parent.width - 2 * Theme.margin

                BlindHeading { width: blindHeading.width * 0.14; term: "mtt_blinds_level" }
                BlindHeading { width: blindHeading.width * 0.34; term: "mtt_info_blinds" }
                BlindHeading { width: blindHeading.width * 0.18; term: "mtt_info_ante" }
                BlindHeading { width: blindHeading.width * 0.14; term: "mtt_info_timebank" }
                BlindHeading { width: blindHeading.width * 0.2; term: "mtt_info_duration" }
            }
            RecyclingList {
                objectName: "_list"
                y: blindHeading.height
                width: parent.width
                height: parent.height - y
                sidePadding: Theme.margin
                rowSize: 64
                emptyTerm: "mtt_info_no_blinds"
                emptyIcon: "stairs"
            }
        }
    }
}
