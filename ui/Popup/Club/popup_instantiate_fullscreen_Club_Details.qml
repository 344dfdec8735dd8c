import QtQuick
import QtQuick.Layouts
import Kit

// A club's details for its staff: what it has played, its notices, and leaving or disbanding it.
Page {
    behaviour: "ClubDetailPopup"
    titleTerm: "club_detail_title"

    component Total: Card {
        property alias term: caption.term
        property alias valueName: value.objectName
        property alias captionName: caption.objectName

        implicitHeight: 112
        color: Theme.raised

        Label { id: caption; x: 16; y: 14; width: parent.width - 32; height: 32; role: Theme.Caption; fit: true }
        Label { id: value; x: 16; y: 54; width: parent.width - 32; height: 44; role: Theme.Heading; color: Theme.gold; fit: true }
    }

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Label { term: "club_detail_totals"; role: Theme.Heading; Layout.fillWidth: true }
        EqualRow {
            Total { term: "club_detail_games"; valueName: "_textGames" }
            Total { captionName: "_textRakeFee"; valueName: "_textRake" }
            Total { term: "club_detail_hands"; valueName: "_textHands" }
        }
        Label { term: "club_noti_list_title"; role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        CardButton {
            objectName: "_buttonShowNotification"
            implicitHeight: 104

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "notifications"; size: 44; color: Theme.gold }
            Label { x: 88; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 120; height: 40; term: "club_detail_read_notices"; role: Theme.Strong }
            Badge { objectName: "_goUnreadNotificationIcon"; x: parent.width - width - 72; anchors.verticalCenter: parent.verticalCenter; visible: false }
            Icon { x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 40; color: Theme.secondary }
        }
        Node {
            objectName: "_goSendNotification"
            Layout.fillWidth: true
            implicitHeight: 104

            CardButton {
                objectName: "_buttonSendNotification"
                anchors.fill: parent

                Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "campaign"; size: 44; color: Theme.gold }
                Label { x: 88; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 72; height: 40; term: "club_noti_send_title"; role: Theme.Strong }
                Icon { x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 40; color: Theme.secondary }
            }
        }
        Spacer {}
        Button {
            objectName: "_buttonDisbandOrLeaveClub"
            labelName: "_textDisbandOrLeaveClub"
            Layout.fillWidth: true
            icon: "logout"
            kind: Theme.Danger
        }
    }
}
