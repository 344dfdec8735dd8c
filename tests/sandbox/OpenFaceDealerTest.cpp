#include "sandbox/table/ofc/Arranger.h"

#include <gtest/gtest.h>
#include <numeric>

namespace sandbox::ofc {
namespace {

BoardValue Rows(QString text) {
    Board board;
    std::ranges::copy(ParseCards(text.remove('/')).value(), board.begin());
    return Evaluate(board);
}

TEST(OpenFaceScoring, FoulsAndFantasyLand) {
    // The deals earned: regular, progressive, and from within fantasy land.
    const std::tuple<const char*, bool, std::array<int, 3>> cases[] = {
        {"QsQd5c/QcQh4d3s2s/AsAdKc9h8h", true, {0, 0, 0}}, // the kicker decides
        {"QsQd5c/QcQh5d3s2s/AsAdKc9h8h", false, {14, 14, 0}},  {"JsJd5c/QcQh5d3s2s/AsAdKc9h8h", false, {0, 0, 0}},
        {"AsAd5c/QcQh3d3s2s/9s9d9c9h8h", false, {14, 16, 14}}, {"2s2d2c/Ah2h3d4s5s/6s5d4c3h7h", false, {14, 17, 14}},
        {"2s3d4c/6s5d4d3h7h/Ah2h3c4s5s", true, {0, 0, 0}}};
    for (const auto& [board, foul, deals] : cases) {
        const BoardValue rows = Rows(board);
        EXPECT_EQ(IsFoul(rows), foul) << board;
        const std::array earned{FantasyLandCards(rows, false, false), FantasyLandCards(rows, false, true),
                                FantasyLandCards(rows, true, true)};
        EXPECT_EQ(earned, deals) << board;
    }
}

TEST(OpenFaceScoring, TiedRowsAndTwoFoulsPayNothing) {
    const Points tied = Score(Rows("6s6d2c/8s8d5c4c3c/Kh9h7h4h3h"), Rows("6c6h2d/7s7d5d4d3d/AsAdKsKd2s"));
    EXPECT_EQ(tied.rows, (std::array{0, 1, 5}));
    EXPECT_EQ(tied.scoop, 0);
    EXPECT_EQ(Score(Rows("AsAdAc/8s8d5c4c3c/Kh9h7h4h3h"), Rows("KsKd2d/7s7d5d4d3d/QsQdJsJd2s")).Total(), 0);
}

TEST(OpenFaceOpponents, SeldomFoulAndNeverInFantasyLand) {
    constexpr int hands = 50;
    Random random(7);
    int fouls = 0, royalties = 0;
    for (int hand = 0; hand < hands; ++hand) {
        Cards deck(_e_card::CARD_DECK_TOTAL);
        std::iota(deck.begin(), deck.end(), 0);
        random.Shuffle(deck);
        if (hand < 8) {
            const Board board = ArrangeFantasyLand({deck.begin(), deck.begin() + 14 + hand % 4});
            EXPECT_EQ(std::set(board.begin(), board.end()).size(), board.size());
            EXPECT_FALSE(IsFoul(Evaluate(board)));
        }
        Board board = OFCRules::ToBoard();
        for (const int count : {5, 3, 3, 3, 3}) {
            const Cards deal(deck.end() - count, deck.end());
            deck.resize(deck.size() - count);
            board = ArrangeStreet(board, deal, deck, random);
        }
        ASSERT_TRUE(std::ranges::all_of(board, OFCRules::IsFaceUp));
        const BoardValue rows = Evaluate(board);
        fouls += IsFoul(rows);
        for (int row = 0; row < OFCRules::kRowCount && !IsFoul(rows); ++row)
            royalties += OFCRules::Royalty(row, rows[row].hand, rows[row].topNumber);
    }
    EXPECT_LT(fouls, hands / 4);
    EXPECT_GT(royalties, 2 * hands);
}

} // namespace
} // namespace sandbox::ofc
