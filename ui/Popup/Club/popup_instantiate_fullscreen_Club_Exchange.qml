import QtQuick
import QtQuick.Layouts
import Kit

// Club chips for jewels: the jewels to spend, in hundreds, and the chips they buy at the club's rate.
Page {
    behaviour: "ClubExchangeChipPopup"
    titleTerm: "exchange_title"

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        LabelledValue { term: "exchange_your_jewels"; valueName: "_textCurrentJewel"; valueColor: Theme.jewel; boxed: true }
        Card {
            Layout.fillWidth: true
            implicitHeight: column.implicitHeight + 2 * Theme.margin

            VStack {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Label { term: "exchange_jewels"; role: Theme.Caption; color: Theme.secondary }
                InputField {
                    objectName: "_inputJewel"
                    mark: "jewel"
                    contentType: Theme.Integer
                    placeholderTerm: "exchange_hint"
                }
                Icon { name: "arrow_downward"; size: 40; color: Theme.secondary; Layout.alignment: Qt.AlignHCenter }
                Label { term: "exchange_chips"; role: Theme.Caption; color: Theme.secondary }
                HStack {
                    spacing: Theme.gap

                    Mark { sprite: "club_chip"; width: 40; height: 40 }
                    Label { objectName: "_textExchangeChips"; role: Theme.Display; color: Theme.gold; Layout.fillWidth: true }
                }
            }
        }
        Paragraph { objectName: "_textExchangeNotice"; role: Theme.Caption; color: Theme.secondary }
        Spacer { Layout.fillHeight: true }
        Button { objectName: "_buttonConfirm"; term: "exchange_confirm"; kind: Theme.Primary; Layout.fillWidth: true }
    }
}
