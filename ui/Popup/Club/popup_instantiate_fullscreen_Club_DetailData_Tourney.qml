import QtQuick
import Kit

// A tournament of the club's statistics, with its players by finishing place or by prize.
ClubDataDetailPage {
    behaviour: "ClubDataDetailTourneyPopup"
    titleTerm: "club_data_tourney_title"
    filterTerms: ["common_ranking"]
    valueTerm: "club_data_prize"
    figures: [
        LabelledValue { term: "common_fee"; valueName: "_textEntryFee" },
        LabelledValue { term: "club_data_fee_total"; valueName: "_textFeeTotal"; valueColor: Theme.gold },
        LabelledValue { term: "club_data_starting_chips"; valueName: "_textStartingChips" }
    ]
}
