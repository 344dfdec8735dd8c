import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ClubJoinPopup"
    titleTerm: "lobby_join_club"

    Paragraph { term: "club_join_search_txt"; color: Theme.secondary }
    InputField { objectName: "_inputClubNameOrID"; icon: "search"; placeholderTerm: "club_join_search_hint"; limit: 20 }

    buttons: Button { objectName: "_buttonJoin"; term: "club_join_btn"; kind: Theme.Primary }
}
