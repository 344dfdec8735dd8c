import QtQuick
import QtQuick.Layouts
import Kit

// One club's earnings for the union, from games and from insurance, in columns of all time, last week and this week.
Card {
    id: row

    behaviour: "gridItem_UnionData"
    width: parent ? parent.width : Theme.screenWidth
    height: 236
    radius: Theme.smallRadius
    color: Theme.raised

    ClubMark { id: mark; x: 18; y: 18; size: 72 }
    Label { objectName: "_textName"; x: mark.x + mark.width + 18; y: 18; width: row.width - x - 18; role: Theme.Strong; elide: Text.ElideRight }
    Label { objectName: "_textId"; x: mark.x + mark.width + 18; y: 58; width: row.width - x - 18; role: Theme.Caption; color: Theme.secondary }
    GridLayout {
        x: 18
        y: 104
        width: row.width - 36
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: 6

        Item { Layout.preferredWidth: 150; implicitHeight: 1 }
        Label { Layout.fillWidth: true; Layout.preferredWidth: 1; term: "union_data_history"; role: Theme.Small; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
        Label { Layout.fillWidth: true; Layout.preferredWidth: 1; term: "union_data_last_week"; role: Theme.Small; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
        Label { Layout.fillWidth: true; Layout.preferredWidth: 1; term: "union_data_this_week"; role: Theme.Small; color: Theme.secondary; horizontalAlignment: Text.AlignRight }

        Label { Layout.preferredWidth: 150; term: "union_data_games"; role: Theme.Caption }
        Label { objectName: "_textEarningsHistory"; Layout.fillWidth: true; Layout.preferredWidth: 1; role: Theme.Caption; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
        Label { objectName: "_textEarningsLastWeek"; Layout.fillWidth: true; Layout.preferredWidth: 1; role: Theme.Caption; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
        Label { objectName: "_textEarningsThisWeek"; Layout.fillWidth: true; Layout.preferredWidth: 1; role: Theme.Caption; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }

        Label { Layout.preferredWidth: 150; term: "union_data_insurance"; role: Theme.Caption }
        Label { objectName: "_textInsuranceHistory"; Layout.fillWidth: true; Layout.preferredWidth: 1; role: Theme.Caption; horizontalAlignment: Text.AlignRight; fit: true }
        Label { objectName: "_textInsuranceLastWeek"; Layout.fillWidth: true; Layout.preferredWidth: 1; role: Theme.Caption; horizontalAlignment: Text.AlignRight; fit: true }
        Label { objectName: "_textInsuranceThisWeek"; Layout.fillWidth: true; Layout.preferredWidth: 1; role: Theme.Caption; horizontalAlignment: Text.AlignRight; fit: true }
    }
}
