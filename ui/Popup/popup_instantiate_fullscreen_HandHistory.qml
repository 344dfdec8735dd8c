import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "HandHistoryPopup"
    titleTerm: "hh_title"
    titleName: "_textPageTitle"

    VStack {
        objectName: "_goHandHistory"
        y: 20
        width: parent.width
        height: pager.y - y

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            implicitHeight: 72

            Label { objectName: "_textTitle"; width: parent.width; height: 38; role: Theme.Heading; fit: true }
            Label { objectName: "_textDate"; y: 42; width: number.x - Theme.gap; role: Theme.Caption }
            Row {
                id: number
                x: parent.width - width
                y: 42

                Label { text: "#"; role: Theme.Caption }
                Label { objectName: "_textStageNum"; role: Theme.Caption }
            }
        }
        Segments {
            objectName: "_goTopUI"
            visible: false
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            Segment { objectName: "_buttonSummary"; term: "hh_summary"; checked: true }
            Segment { objectName: "_buttonDetail"; term: "hh_detail" }
        }
        RecyclingList { objectName: "_list"; Layout.fillHeight: true; padding: 8; sidePadding: Theme.margin; spacing: 6; rowSize: 100 }
    }
    EmptyState { objectName: "_goNoDataUI"; anchors.centerIn: parent; anchors.verticalCenterOffset: -pager.height; icon: "history"; term: "hh_no_data" }
    Panel {
        id: pager
        y: parent.height - height
        width: parent.width
        height: 108
        color: Theme.bar

        Divider { width: parent.width }
        Row {
            anchors.centerIn: parent
            spacing: 32

            IconButton { objectName: "_buttonStart"; icon: "first_page" }
            IconButton { objectName: "_buttonLeft"; icon: "chevron_left" }
            Label { objectName: "_textPageCount"; width: 180; height: Theme.touchSize; role: Theme.Heading; centered: true }
            IconButton { objectName: "_buttonRight"; icon: "chevron_right" }
            IconButton { objectName: "_buttonEnd"; icon: "last_page" }
        }
    }
}
