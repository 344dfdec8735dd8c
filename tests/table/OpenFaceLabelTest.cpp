// The label beside an Open-face row: its top card, its class in the player's language and the royalty of that row.
#include "poker/Card.h"
#include "table/ofc/OFCHandCaculator.h"

#include <gtest/gtest.h>

namespace {

// The words must be parted by single spaces, because split keeps empty parts and a double space
// would hand an empty text to Card.
std::vector<uint16_t> Values(const QString& text) {
    std::vector<uint16_t> values;
    for (const QString& token : text.split(' '))
        values.push_back(token == "blank"  ? _e_card::CARD_BLANK
                         : token == "back" ? _e_card::CARD_BACK
                                           : Card(token).Value());
    return values;
}

} // namespace

// The royalty depends on the row as well as the class: three queens earn 2 in the middle but 0 at
// the bottom. On top, pairs start to pay at sixes, and trips run from 10 for twos to 22 for aces,
// one more per rank. In 5-4-3-2-A the five leads, not the ace. Three suited cards in sequence on
// top are still a high card. One blank or covered card empties the label and the class, even
// beside three aces.
TEST(OpenFaceRowLabel, NamesTheTopCardTheClassAndTheRoyaltyOfItsRow) {
    using enum gcs_gmOF::_e_line;
    const std::tuple<const char*, gcs_gmOF::_e_line, const char*, _e_pkhand> cases[] = {
        {"6s 6d 2c", top, "6 One pair + 1", CX_PKHAND_ONEPAIR},
        {"5s 5d Kc", top, "5 One pair + 0", CX_PKHAND_ONEPAIR},
        {"As Ad Ac", top, "A Three of a kind + 22", CX_PKHAND_THREECARD},
        {"2s 2d 2c", top, "2 Three of a kind + 10", CX_PKHAND_THREECARD},
        {"Ah Ks 7d", top, "A High card + 0", CX_PKHAND_NONE},
        {"7s 6s 5s", top, "7 High card + 0", CX_PKHAND_NONE},
        {"Qs Qd Qc 2s 3h", middle, "Q Three of a kind + 2", CX_PKHAND_THREECARD},
        {"Qs Qd Qc 2s 3h", bottom, "Q Three of a kind + 0", CX_PKHAND_THREECARD},
        {"Ts Js Qs Ks As", middle, "A Royal flush + 50", CX_PKHAND_ROYALFLUSH},
        {"Ts Js Qs Ks As", bottom, "A Royal flush + 25", CX_PKHAND_ROYALFLUSH},
        {"5s 4d 3c 2s Ah", bottom, "5 Straight + 2", CX_PKHAND_STRAIGHT},
        {"Kh 9h 7h 4h 3h", middle, "K Flush + 8", CX_PKHAND_FLUSH},
        {"Ts Td Tc 8s 8d", bottom, "T Full house + 6", CX_PKHAND_FULLHOUSE},
        {"9s 9d 4c 4s Jd", middle, "9 Two pair + 0", CX_PKHAND_TWOPAIR},
        {"6s 6d blank", top, "", CX_PKHAND_NONE},
        {"As Ad Ac Kd back", bottom, "", CX_PKHAND_NONE},
    };
    // One calculator serves all cases, so a result must not depend on the hand asked about before
    // it.
    OFCHandCaculator rows;
    for (const auto& [cards, row, label, hand] : cases) {
        EXPECT_EQ(rows.CheckLindHand(Values(cards), row).toStdString(), label) << cards;
        // The class is asked for without the row.
        EXPECT_EQ(rows.GetLindHand(Values(cards)), hand) << cards;
    }
}

// The ace sits at both ends, as 0 and as 13, and the numbers just outside that range, -1 and 14,
// give an empty text.
TEST(OpenFaceRowLabel, WritesEachTopNumberAsOneCharacter) {
    const std::pair<int, const char*> cases[] = {{0, "A"},  {1, "2"},  {8, "9"},  {9, "T"}, {10, "J"},
                                                 {11, "Q"}, {12, "K"}, {13, "A"}, {14, ""}, {-1, ""}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(OFCHandCaculator::CardNumToString(number).toStdString(), text) << number;
}
