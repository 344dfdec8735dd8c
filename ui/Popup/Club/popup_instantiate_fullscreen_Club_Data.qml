import QtQuick
import QtQuick.Layouts
import Kit

// The club's statistics: a period, its four totals, and its games; a game opens its players.
Page {
    behaviour: "ClubDataPopup"
    titleTerm: "club_data_title"
    actions: [
        IconButton { objectName: "_buttonGuide"; icon: "help_outline" },
        IconButton { objectName: "_buttonExport"; icon: "outgoing_mail"; iconColor: Theme.gold }
    ]

    VStack {
        anchors { fill: parent; topMargin: Theme.gap }
        spacing: Theme.gap

        ClubPeriodPicker {
            objectName: "_periodPicker"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
        }
        GridLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            ClubDataTotal { term: "club_data_games"; icon: "style"; valueName: "_textGames" }
            ClubDataTotal { term: "club_data_rake_fees"; icon: "toll"; valueName: "_textRakeFee"; valueColor: Theme.gold }
            ClubDataTotal { term: "club_data_hands"; icon: "front_hand"; valueName: "_textHands" }
            ClubDataTotal { term: "club_data_insurance"; icon: "shield"; valueName: "_textInsurance"; valueColor: Theme.gold }
        }
        RecyclingList { objectName: "_scroll"; Layout.fillHeight: true; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 176 }
    }
    EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; anchors.verticalCenterOffset: 200; icon: "insights"; term: "club_data_no_games"; visible: false }
}
