import QtQuick
import Kit

// A ring game of the club's statistics, with its players by hands or by result.
ClubDataDetailPage {
    behaviour: "ClubDataDetailRingGamePopup"
    titleTerm: "club_data_ring_title"
    filterTerms: ["common_hands"]
    valueTerm: "club_data_winloss"
    figures: [
        LabelledValue { term: "common_stakes"; valueName: "_textStake" },
        LabelledValue { term: "clubgame_rake"; valueName: "_textRake" },
        LabelledValue { term: "club_data_rake_total"; valueName: "_textRakeTotal"; valueColor: Theme.gold },
        LabelledValue { term: "club_data_insurance"; valueName: "_textInsurance"; valueColor: Theme.gold }
    ]
}
