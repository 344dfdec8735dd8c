import QtQuick
import QtQuick.Layouts
import Kit

// What both rakeback settlements share: the period, the total owed, the rows to tick and the amount to pay.
VStack {
    default property alias header: head.data

    spacing: Theme.gap

    VStack {
        id: head
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap
    }
    ClubPeriodPicker {
        objectName: "_period"
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.fillWidth: true
    }
    HStack {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap

        CheckBox { objectName: "_toggleAll"; term: "common_select_all" }
        LabelledValue { term: "rakeback_total"; valueName: "_textTotalRakeback"; valueColor: Theme.gold }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "_scroll"; anchors.fill: parent; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 124 }
        EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "savings"; term: "rakeback_no_data"; visible: false }
    }
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 128
        color: Theme.bar

        HStack {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.gap

            VStack {
                Layout.fillWidth: true
                spacing: 2

                Label { term: "rakeback_to_send"; role: Theme.Caption; color: Theme.secondary }
                Label { objectName: "_textRakebackToSend"; role: Theme.Heading; color: Theme.gold; Layout.fillWidth: true }
            }
            Button { objectName: "_buttonSend"; term: "rakeback_send"; kind: Theme.Primary; Layout.preferredWidth: 240 }
        }
    }
}
