import QtQuick
import QtQuick.Layouts
import Kit

// How a prize pool is shared when the top 10 % or the top 15 % of the field are paid.
Page {
    id: page

    component Share: Item {
        property string place
        property string percent

        Layout.fillWidth: true
        implicitHeight: 56

        Label { x: Theme.margin; height: parent.height; text: parent.place; role: Theme.Strong }
        Label { x: parent.width - width - Theme.margin; height: parent.height; text: parent.percent + " %"; color: Theme.gold; role: Theme.Strong }
        Divider { y: parent.height - height; width: parent.width }
    }
    component Table: ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: 0
    }

    behaviour: "TournamentPayOutPopup"
    titleTerm: "mtt_payout_title"

    Item {
        anchors.fill: parent

        Table {
            objectName: "_goPayOut10"
            visible: false

            Paragraph { Layout.fillWidth: true; Layout.bottomMargin: Theme.gap; term: "mtt_payout_10"; color: Theme.secondary }
            Share { place: "1"; percent: "30" }
            Share { place: "2"; percent: "20" }
            Share { place: "3"; percent: "12" }
            Share { place: "4"; percent: "9" }
            Share { place: "5"; percent: "7" }
            Share { place: "6"; percent: "6" }
            Share { place: "7"; percent: "5" }
            Share { place: "8"; percent: "4.5" }
            Share { place: "9"; percent: "3.5" }
            Share { place: "10"; percent: "3" }
        }
        Table {
            objectName: "_goPayOut15"
            visible: false

            Paragraph { Layout.fillWidth: true; Layout.bottomMargin: Theme.gap; term: "mtt_payout_15"; color: Theme.secondary }
            Share { place: "1"; percent: "25.5" }
            Share { place: "2"; percent: "15" }
            Share { place: "3"; percent: "10" }
            Share { place: "4 - 6"; percent: "6" }
            Share { place: "7 - 9"; percent: "4.5" }
            Share { place: "10 - 12"; percent: "3.5" }
            Share { place: "13 - 15"; percent: "2.5" }
        }
    }
}
