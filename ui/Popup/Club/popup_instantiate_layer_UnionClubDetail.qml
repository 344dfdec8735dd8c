import QtQuick
import QtQuick.Layouts
import Kit

// One club of a union. The union's master club also sees its figures, the right to create union tables, and may
// remove it.
Dialog {
    behaviour: "UnionClubDetailPopup"
    titleTerm: "union_club_detail_title"

    HStack {
        Layout.fillWidth: true
        spacing: 20

        ClubMark { size: 96 }
        VStack {
            Layout.fillWidth: true
            spacing: 4

            Label { objectName: "_textName"; Layout.fillWidth: true; role: Theme.Heading; elide: Text.ElideRight }
            Label { objectName: "_textId"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        }
    }
    VStack {
        objectName: "_goDetail"
        Layout.fillWidth: true
        spacing: 8

        LabelledValue { term: "union_club_members"; valueName: "_textMembers"; boxed: true }
        LabelledValue { term: "union_club_operating_chips"; valueName: "_textOperatingChips"; boxed: true; valueColor: Theme.gold }
        LabelledValue { term: "union_club_hands"; valueName: "_textHands"; boxed: true }
        LabelledValue { term: "union_club_winloss"; valueName: "_textWinLoss"; boxed: true }
        Label { Layout.fillWidth: true; Layout.topMargin: Theme.gap; term: "union_club_table_right"; role: Theme.Strong }
        HStack {
            Layout.fillWidth: true

            Radio {
                objectName: "_toggleUnionAll"
                Layout.fillWidth: true
                group: null
                term: "union_club_union_all"

                Blocker { objectName: "_buttonUnionAll" }
            }
            Radio {
                objectName: "_toggleClubOnly"
                Layout.fillWidth: true
                group: null
                term: "union_club_club_only"

                Blocker { objectName: "_buttonClubOnly" }
            }
        }
        Button { objectName: "_buttonRemove"; Layout.fillWidth: true; Layout.topMargin: Theme.gap; kind: Theme.Danger; icon: "remove_circle_outline"; term: "union_club_remove" }
    }
}
