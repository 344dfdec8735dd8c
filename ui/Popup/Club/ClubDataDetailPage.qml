import QtQuick
import QtQuick.Layouts
import Kit

// One game of the club's statistics: when and what it was, the figures of its kind, and its players, ordered by the
// filter.
Page {
    id: page

    property alias figures: figures.data
    property alias filterTerms: filter.optionTerms
    property string valueTerm

    VStack {
        anchors { fill: parent; topMargin: Theme.gap }
        spacing: Theme.gap

        Card {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            implicitHeight: head.implicitHeight + 32
            radius: Theme.smallRadius

            VStack {
                id: head
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 0

                HStack {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    spacing: 8

                    Pill { objectName: "_imageGameType1"; role: Theme.Small; color: Theme.green }
                    Pill { objectName: "_imageGameType2"; role: Theme.Small; color: Theme.purple; visible: false }
                    Spacer {}
                    Label { objectName: "_textDate"; role: Theme.Caption; color: Theme.secondary }
                }
                LabelledValue { term: "common_buyin_small"; valueName: "_textBuyin" }
                VStack { id: figures; Layout.fillWidth: true; spacing: 0 }
                LabelledValue { term: "club_data_duration"; valueName: "_textDuration" }
                LabelledValue { term: "club_data_players"; valueName: "_textTotalPlayers" }
            }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            ComboBox { id: filter; objectName: "_comboBoxFilter"; sorts: true }
            Spacer {}
        }
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            implicitHeight: 40

            Label { term: "club_data_nickname"; x: 24; width: parent.width * 0.45 - 24; height: parent.height; role: Theme.Small; color: Theme.secondary }
            Label { objectName: "_textHandsOrRankingTitle"; x: parent.width * 0.45; width: parent.width * 0.2; height: parent.height; role: Theme.Small; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
            Label { term: page.valueTerm; x: parent.width * 0.65; width: parent.width * 0.35 - 24; height: parent.height; role: Theme.Small; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecyclingList { objectName: "_scroll"; anchors.fill: parent; sidePadding: Theme.margin; spacing: 6; rowSize: 80 }
            EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group"; term: "club_data_no_players"; visible: false }
        }
    }
}
