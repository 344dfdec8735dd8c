import QtQuick
import QtQuick.Layouts
import Kit

// One club of a union and its figures. The union's master club also sees the right to create union tables, and may
// remove the club.
Dialog {
    id: detailPopup
    behaviour: "UnionClubDetailPopup"
    titleTerm: "union_club_detail_title"
    // 950 high with the master club's part, 600 without it.
    panel.height: detail.visible ? 950 : 600
    // The room that the panel's height leaves beside what it shows, half of it above and half below.
    readonly property real room: panel.height - 104 - padding - head.height - spacing - figures.height
                                 - (detail.visible ? spacing + Theme.gap + detail.implicitHeight : 0)

    HStack {
        id: head
        Layout.fillWidth: true
        Layout.topMargin: Math.max(0, Math.round(detailPopup.room / 2))
        spacing: 20

        ClubMark { size: 84 }
        VStack {
            Layout.fillWidth: true
            spacing: 4

            Label { objectName: "_textName"; Layout.fillWidth: true; role: Theme.Heading; elide: Text.ElideRight }
            Label { objectName: "_textId"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        }
    }
    VStack {
        id: figures
        Layout.fillWidth: true
        spacing: 8

        LabelledValue { term: "union_club_members"; valueName: "_textMembers"; boxed: true }
        LabelledValue { term: "union_club_operating_chips"; valueName: "_textOperatingChips"; boxed: true; valueColor: Theme.gold }
        LabelledValue { term: "union_club_hands"; valueName: "_textHands"; boxed: true }
        LabelledValue { term: "union_club_winloss"; valueName: "_textWinLoss"; boxed: true }
    }
    VStack {
        id: detail
        objectName: "_goDetail"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        spacing: 8

        Label { Layout.fillWidth: true; term: "union_club_table_right"; role: Theme.Strong }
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
