/*
 * Opens the hand history popup in the running client and checks what its rows, buttons and colours
 * show. Hands get there in two ways: the sandbox dealer plays them with a fixed deck, or ShowLog
 * puts a written log straight into the table's store, which allows lines that a dealer would not
 * produce. Either way the popup reads that store, and the tests turn its pages and look up rows by
 * name and index.
 */
#include "tests/table/PlaybackFixture.h"

#include "engine/services/Terms.h"
#include "table/core/records/TableInfo.h"

namespace {

using enum _e_game_log_code;
using Sub = _e_game_log_subcode;

class HandHistory : public PlaybackFixture {
protected:
    void Deal(const QString& deck) {
        // The table number is part of the commands, so a test must arrange table 901 and sit there
        // before it calls this. The deck gives cards by seat, then the board; a second board is
        // for a second run.
        driver.Run(
            QString("sandbox table-button 901 0\n sandbox table-deck 901 %1\n sandbox table-deal 901 1").arg(deck));
    }

    // Opens the history on a hand that no dealer has played.
    void ShowLog(std::vector<P_Hnd_Hst_Data::_s_data> log) {
        // Sits down at 401 by itself, so a test that wants another language has to set it before
        // this call. The stage number is too big for 32 bits, which also checks that it reaches
        // the screen whole.
        Arrange(401, "3:500000:Ann");
        Table(SitAt(401, 0, 500000))->AddHandHistoryList({.stage_no = 1234567890123, .data_list = std::move(log)});
        driver.Run("tap _goHandHistoryButton\n expect _textStageNum 1234567890123\n wait 0.6");
    }

    QString ColorOf(const QString& target) { return driver.Until(target).Get("color").toString(); }
};

TEST_F(HandHistory, PagesThroughAFoldAHandRunTwiceAndSidePots) {
    Arrange(901, "2:2000000:Ann 4:9000000:Bob");
    driver.Run("sandbox table-rule 901 insurance off");
    const int slot = SitAt(901, 0, 5000000);
    driver.Run(R"(tap _goHandHistoryButton
                  until _goNoDataUI
                  expect _textPageCount "0 / 0"
                  wait 0.6
                  shot shots/history-empty.png)");
    // With no hand stored there is no page to go to, so all four buttons must refuse a press.
    for (const char* button : {"_buttonStart", "_buttonLeft", "_buttonRight", "_buttonEnd"})
        EXPECT_FALSE(driver.Until(button).Get("interactable").toBool()) << button;
    // Ann uses up her two folds in the first two hands, as small blind for 500 each time. Bob's
    // call and accept are both for the second hand, since everyone folds to him in the first.
    driver.Run(R"(key Escape
                  gone _goNoDataUI 1
                  sandbox table-script 901 2 fold fold
                  sandbox table-script 901 4 call accept)");
    Deal("0:7c2d");
    Act(901, slot, CO_BTN_FOLD);
    AwaitEndOfHand(901);
    Deal("0:AsAh 4:KsKh board:2c7d9cJd3h board:Kd8c4s5h2d");
    Act(901, slot, CO_BTN_ALLIN_RAISE, 5000000);
    driver.Tap("_buttonRunItTwice");
    AwaitEndOfHand(901);
    Deal("0:KsKh 2:AsAh 4:QsQh board:2c7d9cJd3h");
    // The stack has to be read here because the split pot changed it: each side got its 50,000
    // back and half of Ann's 500, which makes 50,250.
    Act(901, slot, CO_BTN_ALLIN_RAISE, Table(slot)->GetMySeatInfo()->userInfo->GetChip());
    AwaitEndOfHand(901);

    // Ann has 19,000 left and wins 3 x 19,000 = 57,000, a gain of 38,000. The other 31,250 from
    // each of the two deeper stacks form a side pot of 62,500, which the kings win: 62,500 -
    // 50,250 = +12,250. Bob loses his whole 50,250.
    driver.Run(R"~(tap _goHandHistoryButton
                  expect _textPageCount "3 / 3"
                  expect _textTitle "NLH (500/1,000) - 901"
                  expect item_Summary_UserInfo[0] "SB Ann +38,000 One pair (A)"
                  expect item_Summary_UserInfo[1] "BB Bob -50,250 One pair (Q)"
                  expect item_Summary_UserInfo[2] "BTN * +12,250 One pair (K)"
                  gone item_Detail_UserInfo 0
                  wait 0.6
                  shot shots/history-side-pots.png)~");
    EXPECT_EQ(ColorOf("_textChangeMoney[0]"), "#00ff9c");
    EXPECT_EQ(ColorOf("_textChangeMoney[1]"), "#ff1a65");
    EXPECT_EQ(ColorOf("item_Summary_UserInfo[2]/_textNick"), "#f6e622");
    // At either end the buttons stay usable and a press changes nothing.
    driver.Run(R"~(tap _buttonRight
                  tap _buttonEnd
                  expect _textPageCount "3 / 3"
                  tap _buttonLeft
                  expect _textPageCount "2 / 3"
                  until "RIT - HAND 2"
                  until "Three of a kind (K)"
                  shot shots/history-run-twice.png
                  tap _buttonDetail
                  until "Pre-flop"
                  shot shots/history-detail.png
                  wheel _list -30
                  wait 1
                  tap _buttonStart
                  expect _textPageCount "1 / 3"
                  tap _buttonLeft
                  tap _buttonStart
                  expect _textPageCount "1 / 3"
                  until "Pre-flop" 0
                  gone "RIT - HAND 2" 0
                  shot shots/history-fold.png
                  tap _buttonEnd
                  expect _textPageCount "3 / 3"
                  tap _buttonClose
                  gone _textPageCount 1
                  tap _goHandHistoryButton
                  expect _textPageCount "3 / 3")~");
}

TEST_F(HandHistory, PutsThePreflopHeadingFirstAndSurvivesOddLines) {
    Terms::SetLanguage("KO");
    // The first player line comes before the pre-flop heading in this log, as a posted blind does.
    // The rest is meant to strain the rows: missing texts, subcodes outside the known ones, markup
    // and a {0} in a name, and amounts and names wide enough to collide.
    ShowLog({{hnd_hst_card_title, Sub::game_limit_om_pot_limit, {}, "2026-12-26 17:00:00", "500,000/1,000,000", "2501"},
             {hnd_hst_card_detail, Sub::seat_pos_utg_1, Sub::action_blind_post, "Maximilian_Montgomery",
              "999,999,999.99", "999,999,999.99"},
             {hnd_hst_card_table_state,
              Sub::table_state_bet_first,
              {},
              "",
              "",
              "1,500,000",
              "바람의파이터김철수 y",
              "As Kd Th 2c"},
             {result_total_pot_rake_info},
             {hnd_hst_card_detail, Sub(5), Sub(5), "<b>{0}"},
             {hnd_hst_card_detail_aii, {}, {}, "바람의파이터김철수 y", "9,999,999.99", "19", "0.6", "1,000"},
             {hnd_hst_card_table_state, Sub::table_state_show},
             {hnd_hst_card_summary, Sub::seat_pos_co, Sub::hand_straight_flush, "Maximilian_Montgomery_III",
              "As Kd Th 2c", "2s 3s 4s 5s 6s 7s 8s", "-999,999,999.99", "8"},
             {hnd_hst_card_summary, {}, {}, "Bob", "As Kd Th", "?", "n/a"},
             {hnd_hst_card_summary_rit_2},
             {hnd_hst_ofc_summary}});
    driver.Run("tap _buttonDetail\n shot shots/history-korean.png");
    // Positions grow downwards, so the smaller y is the heading standing above the player's line.
    EXPECT_LT(driver.Until("item_Detail_TurnInfo").Position().y(), driver.Until("item_Detail_UserInfo").Position().y());
    EXPECT_FALSE(driver.Sees("item_Detail_TurnInfo[1]"));
    // The index counts cards over both rows: the row above holds four, 0 to 3, so a fifth could
    // only be Bob's.
    EXPECT_FALSE(driver.Sees("item_Summary_UserInfo/_handCard[4]")); // Bob's recycled row shows no cards
    // A text that is not a number and has no minus sign gets the same colour as a gain.
    EXPECT_EQ(ColorOf("\"n/a\""), "#00ff9c");
}

// The pages are the table's store as it is when a page is shown, as many as there were at the opening.
TEST_F(HandHistory, PagesReadTheStoreAsItStandsNow) {
    Arrange(401, "3:500000:Ann");
    const std::shared_ptr<TableInfo> table = Table(SitAt(401, 0, 500000));
    table->AddHandHistoryList({.stage_no = 20, .data_list = {{hnd_hst_card_title}}});
    table->AddHandHistoryList({.stage_no = 30, .data_list = {{hnd_hst_card_title}}});
    driver.Run("tap _goHandHistoryButton\n expect _textStageNum 30\n expect _textPageCount \"2 / 2\"");
    // The store is ordered by stage number, so 10 goes in front and moves the others up. Page 1
    // now reads 10 and page 2 reads 20, while 30 has become a third page that the count taken at
    // the opening does not reach.
    table->AddHandHistoryList({.stage_no = 10, .data_list = {{hnd_hst_card_title}}});
    driver.Run(R"(tap _buttonLeft
                  expect _textStageNum 10
                  tap _buttonEnd
                  expect _textStageNum 20
                  expect _textPageCount "2 / 2")");
}

TEST_F(HandHistory, OpenFaceScoresTakeTheirOpponentsColours) {
    const QString board = "Qs Qh 2c 9d 9c 9h 3s 4s Ah Kh Th 7h 5h";
    // Eight numbers fill two score boxes and Cy's five fill one, so each opponent takes three and
    // two are left over, the last of them the total. Cy's short line must therefore hide the
    // second box instead of showing an old or empty score.
    ShowLog(
        {{hnd_hst_ofc_title, Sub::game_limit_ofc_progressive, {}, "2026-12-26 17:00:00", "100", "3301"},
         {hnd_hst_ofc_summary, Sub::seat_pos_btn, {}, "Ann y", "+3,200", board + " 2d 3d", "8 3 5 8 3 -1 3 29", "1 1"},
         {hnd_hst_ofc_summary, {}, Sub::ofc_hand_foul, "Bob", "-2,500", board, "-8 -3 -5 -1 -1 -1 0 -25", "0 0"},
         {hnd_hst_ofc_summary, {}, {}, "Cy", "-700", board, "-8 -3 1 0 -10", "0 1"}});
    driver.Run(R"(expect _textTitle "Progressive OFC (100) - 3301"
                  expect item_OFC_UserInfo[0] "BTN Ann * Fantasy / Next Fantasy Scoop +3 Total 29"
                  expect item_OFC_UserInfo[1] "Foul Bob * -1 Total -25"
                  wheel _list -1
                  expect item_OFC_UserInfo[2] "Cy * 1 Next Fantasy Total -10"
                  gone item_OFC_UserInfo[2]/_imageScore_1 0
                  shot shots/history-open-face.png)");
    QStringList colors;
    // The last part of the sprite's name is its colour. Ann is green, Bob blue and Cy yellow in
    // their total boxes, and each score box has to repeat the colour of the opponent it is about.
    for (const char* box : {"[0]/_imageTotalScore", "[0]/_imageScore_0", "[0]/_imageScore_1", "[1]/_imageTotalScore",
                            "[1]/_imageScore_0", "[1]/_imageScore_1", "[2]/_imageTotalScore"})
        colors << driver.Until(QString("item_OFC_UserInfo") + box).Get("sprite").toString().section('_', -1);
    EXPECT_EQ(colors.join(' '), "green blue yellow blue green yellow yellow");
}

TEST_F(HandHistory, FetchesAHandRunThreeTimesAfterComingBack) {
    Arrange(901, "3:6000000:Ann");
    const int slot = SitAt(901, 0, 5000000);
    driver.Run("sandbox table-script 901 3 call accept");
    // The aces win the first and third boards and lose the second to three kings. Each run is for
    // a third of the 50,000 stake, so a won one shows +16,666.67.
    Deal("0:AsAh 3:KsKh board:2c7d9cJd3h board:Kd8c4s5h2d board:Qc8d4h6hTd");
    Act(901, slot, CO_BTN_ALLIN_RAISE, 4950000);
    driver.Tap("_buttonRunIt3Times");
    AwaitEndOfHand(901);
    driver.Run("tap _transformMenuButton\n tap _buttonExit\n gone Table_1\n wait 1");

    // The store is empty after sitting down again, so the page that follows can only have been
    // fetched from the server.
    EXPECT_TRUE(Table(SitAt(901, 0, 7000000))->GetHandHistoryList().empty());
    driver.Run(R"~(tap _goHandHistoryButton
                   expect _textPageCount "1 / 1"
                   expect item_Summary_RIT[3] "RIT - HAND 3 +16,666.67 One pair (A)"
                   wait 0.6
                   shot shots/history-run-three-times.png)~");
}

} // namespace
