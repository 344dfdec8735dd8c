import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ClubJoinApplyPopup"
    titleTerm: "club_join_apply_title"

    Card {
        implicitHeight: 128
        color: Theme.page

        ClubMark {
            id: mark
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            atlasName: "_imageClubMark"
            pictureName: "_imageClubbMarkCustom"
        }
        Label {
            objectName: "_textClubName"
            x: mark.x + mark.width + 20
            y: 20
            width: parent.width - x - Theme.margin
            height: 42
            role: Theme.Strong
        }
        Row {
            x: mark.x + mark.width + 20
            y: 70
            spacing: Theme.gap
            Flag { objectName: "_imageNationalFlag"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "_textClubID"; height: 36; role: Theme.Caption; color: Theme.secondary }
        }
    }
    Paragraph { term: "club_join_apply_txt"; color: Theme.secondary }
    TextArea { objectName: "_inputText"; limit: 100 }

    buttons: Button { objectName: "_button"; term: "club_join_apply_btn"; kind: Theme.Primary }
}
