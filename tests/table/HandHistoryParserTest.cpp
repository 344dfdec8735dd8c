/*
 * Builds log records by hand and checks what HandHistoryParser reads from them: cards, names,
 * amounts, hand labels and marks. A record is a log code, two subcodes and five texts, and the
 * code decides which text a getter takes, so several tests are tables of input and expected
 * result. No table or screen is involved. The last test replaces the tables with seeded random
 * text and checks limits instead of exact values.
 */
#include "table/actions/history/HandHistoryParser.h"

#include "engine/services/Terms.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using enum _e_game_log_code;
using Sub = _e_game_log_subcode;
using Record = HandHistoryParser::Record;
using Cards = HandHistoryParser::Cards;

TEST(HandHistoryParser, ReadsCardsByTheLettersTheyHold) {
    // A card's number is 13 times its suit, in the order c, d, h, s, plus its rank from A as 0 to
    // K as 12, so Kd is 13 + 12 = 25. Letters may come in either order, and a later one replaces
    // an earlier one of its kind: 2Kch reads as Kh, 26 + 12 = 38. A b, an unknown letter or a
    // missing suit gives 52, while extra spaces add no card.
    const std::pair<const char*, Cards> cases[] = {{"As Kd b", {39, 25, 52}},
                                                   {"Tc 2s 9h", {9, 40, 34}},
                                                   {"sA 2Kch Asb", {39, 38, 52}},
                                                   {" As  x 7 ", {39, 52, 52}},
                                                   {"", {}}};
    for (const auto& [text, cards] : cases)
        EXPECT_EQ(HandHistoryParser::GetCardIndex(text), cards) << text;
}

TEST(HandHistoryParser, KnowsTheReadersOwnLines) {
    // The mark is looked for right after the first space. A second space or another word there
    // hides a later y, but the name still ends at the first space in all five cases.
    const std::pair<const char*, bool> cases[] = {
        {"Amy y", true}, {"Amy yes", true}, {"Amy", false}, {"Amy x y", false}, {"Amy  y", false}};
    for (const auto& [player, isMine] : cases) {
        const HandHistoryParser line(Record{.logCode = hnd_hst_card_detail, .str_1 = player});
        EXPECT_EQ(line.GetNickname(), "Amy");
        EXPECT_EQ(line.IsMyData(), isMine) << player;
    }
}

TEST(HandHistoryParser, JoinsTheBoardAndNamesTheHand) {
    const auto boardOf = [](const char* dealt, const char* added) {
        return HandHistoryParser(Record{.logCode = hnd_hst_card_table_state, .str_1 = dealt, .str_2 = added})
            .GetComCard();
    };
    EXPECT_EQ(boardOf("Ac 2c 3c", "4c"), (Cards{0, 1, 2, 3}));
    // An empty half of the board must add nothing, not a 52 for an unread card.
    EXPECT_EQ(boardOf("", "4c"), Cards{3});
    EXPECT_EQ(boardOf("", ""), Cards{});

    // The top cards are put in brackets only after a hand that has them, and the brackets stay
    // even when the text is empty. A subcode that names a seat and not a hand gives no text.
    const std::tuple<Sub, const char*, const char*> hands[] = {{Sub::hand_two_pair, "K, 7", "Two pair (K, 7)"},
                                                               {Sub::hand_two_pair, "", "Two pair ()"},
                                                               {Sub::hand_fold, "K, 7", "Fold"},
                                                               {Sub::seat_pos_bb, "K, 7", ""}};
    for (const auto& [hand, top, text] : hands) {
        // The name in str_1 is there to be ignored: a line for one run gives an empty nickname.
        const HandHistoryParser run(
            Record{.logCode = hnd_hst_card_summary_rit_3, .subCode_2 = hand, .str_1 = "Bob y", .str_5 = top});
        EXPECT_EQ(run.GetHand(), text);
        EXPECT_EQ(run.GetRITCount(), "RIT - HAND 3");
        EXPECT_EQ(run.GetNickname(), "");
    }
    // The run's label is the same in every language.
    ASSERT_TRUE(Terms::SetLanguage("KO"));
    EXPECT_EQ(HandHistoryParser(Record{.logCode = hnd_hst_card_summary_rit_2}).GetRITCount(), "RIT - HAND 2");
    Terms::SetLanguage("EN");
}

// Each kind of line puts its texts in its own places; the amounts are the server's text as it stands.
TEST(HandHistoryParser, TakesEachAmountFromItsOwnPlace) {
    using Getter = const QString& (HandHistoryParser::*)() const;
    using P = HandHistoryParser;
    const std::tuple<_e_game_log_code, Getter, const char*> cases[] = {
        {hnd_hst_card_title, &P::GetDate, "s1"},
        {hnd_hst_ofc_title, &P::GetBlind, "s2"},
        {hnd_hst_card_title, &P::GetTableNum, "s3"},
        {hnd_hst_card_title, &P::GetTournamentNum, "s4"},
        {hnd_hst_card_table_state, &P::GetPotMoney, "s3"},
        {hnd_hst_card_table_state, &P::GetNickname, "s4"},
        {hnd_hst_card_detail, &P::GetNickname, "s1"},
        {hnd_hst_card_detail, &P::GetBetMoney, "s2"},
        {hnd_hst_card_detail, &P::GetBuyInMoney, "s3"},
        {hnd_hst_card_detail_aii, &P::GetPremium, "s2"},
        {hnd_hst_card_detail_aii, &P::GetOutsCount, "s3"},
        {hnd_hst_card_detail_aii, &P::GetOdds, "s4"},
        {hnd_hst_card_detail_aii, &P::GetMandatory, "s5"},
        {hnd_hst_card_summary, &P::GetChangeMoney, "s4"},
        {hnd_hst_card_summary_rit_1, &P::GetChangeMoney, "s4"},
        {hnd_hst_card_summary_aii, &P::GetPremium, "s2"},
        {hnd_hst_card_summary_aii, &P::GetPayOuts, "s3"},
        {hnd_hst_card_summary_rit_2, &P::GetChangeMoney, "s4"},
        {hnd_hst_card_summary_rit_2, &P::GetNickname, ""},
        {hnd_hst_ofc_summary, &P::GetChangeMoney, "s2"},
        {result_total_pot_rake_info, &P::GetChangeMoney, ""},
        {result_total_pot_rake_info, &P::GetNickname, ""},
    };
    for (const auto& [code, get, text] : cases) {
        // Each text names its own position, so a getter that reads the wrong place shows in the
        // failure which one it took.
        const HandHistoryParser line(Record{code, {}, {}, "s1", "s2", "s3", "s4", "s5"});
        EXPECT_EQ((line.*get)(), text) << int(code);
    }
}

TEST(HandHistoryParser, ReadsFantasyMarksOfAnyLength) {
    // The first mark is for now and the second for next; a mark that is absent counts as false.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"1 0", true, false}, {"0 1", false, true}, {"1", true, false}, {"", false, false}};
    for (const auto& [marks, now, next] : cases) {
        const HandHistoryParser line(Record{.logCode = hnd_hst_ofc_summary, .str_5 = marks});
        EXPECT_EQ(std::pair(line.IsFantasy(), line.IsNextFantasy()), std::pair(now, next)) << marks;
    }
}

TEST(HandHistoryParser, StaysBoundedOnNoise) {
    // The fixed seed makes a failing record come back on the next run.
    std::mt19937 random(7);
    const auto noise = [&] {
        constexpr QStringView letters = u"AKT92sdhcby1-{}    \xd800\0";
        QString text(random() % 400, QChar());
        for (QChar& letter : text)
            letter = letters[random() % letters.size()];
        return text;
    };
    for (int code = 1000; code <= 1112; ++code) {
        for (int round = 0; round < 20; ++round) {
            // Braces evaluate their arguments from left to right, so the calls to random keep one
            // order and the records are the same with every compiler.
            const HandHistoryParser line(Record{_e_game_log_code(code), Sub(10001 + random() % 30),
                                                Sub(11001 + random() % 30), noise(), noise(), noise(), noise(),
                                                noise()});
            ASSERT_LE(line.GetScore().size(), HandHistoryParser::kMostTokens);
            for (const Cards& cards : {line.GetHandCard(), line.GetComCard(), line.GetCardDeck()}) {
                ASSERT_LE(std::ssize(cards), HandHistoryParser::kMostTokens);
                // 0 to 51 are the real cards and 52 stands for one that can't be read, so nothing
                // above 52 may reach the code that draws cards.
                ASSERT_TRUE(std::ranges::all_of(cards, [](uint16_t card) { return card <= 52; }));
            }
        }
    }
}

} // namespace
