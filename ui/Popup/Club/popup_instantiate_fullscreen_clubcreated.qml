import QtQuick
import QtQuick.Layouts
import Kit

// A new club's welcome: its mark, name, country and ID, and the way to its editor.
Page {
    behaviour: "ClubCreatedPopup"
    titleTerm: "club_created_title"

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Card {
            implicitHeight: column.implicitHeight + 2 * 40

            VStack {
                id: column
                x: Theme.margin
                y: 40
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                ClubMark { size: 184; Layout.alignment: Qt.AlignHCenter }
                Label { objectName: "_textClubName"; role: Theme.Title; centered: true; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap
                    Flag { objectName: "_imageNationalFlag"; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "_textClubID"; height: 40; role: Theme.Body; color: Theme.secondary }
                }
                Paragraph { term: "club_created_txt"; centered: true; color: Theme.secondary; Layout.topMargin: Theme.gap }
            }
        }
        Spacer {}
        Button { objectName: "_buttonEdit"; Layout.fillWidth: true; term: "club_created_edit"; icon: "edit"; kind: Theme.Primary }
    }
}
