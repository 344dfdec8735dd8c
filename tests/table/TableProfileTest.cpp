/*
 * Drives the profile popup from a tap on a seat and checks both its texts and the requests that
 * opening, using and closing it send. The tests share one pattern: open a table, write straight
 * into the live seat record, prepare the sandbox's answer, tap the seat, then compare. The popup
 * must be gone before the next tap, so openings and closings go in pairs.
 */
#include "boot/AccountManager.h"
#include "table/core/records/TableInfo.h"
#include "tests/table/TableFixture.h"

namespace {

class TableProfile : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    }

    // Hands out the live record of the table in slot 1, so writes through the reference change
    // what the client itself reads. It dereferences without a check: a table must be open and the
    // seat taken.
    static UserInfo& PlayerAt(int seat) { return *Table(1)->GetSeatInfoByRealSeatIndex(seat)->userInfo; }
    void OpenProfile() { driver.Run("tap Seat_3/_buttonPlayer\n until _textLevel\n wait 0.4"); }
    void UntilClosed() { driver.Run("gone _textGameType\n wait 0.4"); }
};

TEST_F(TableProfile, ShowsAnotherPlayerAndChangesTheRelation) {
    OpenTable(401);
    Table(1)->unionNumber = 5;
    // 75 seconds are 01:15; the 01:13 expected below leaves two seconds for the popup to open
    // while the count runs.
    PlayerAt(3).SetRemainCallTime(75);
    // The answer has to be in place before the tap that asks for it. In b the last two digits are
    // hundredths, so 0123456 is shown as 1,234.56.
    driver.Run("sandbox answer profile/1001 c=3 st=2 clubnm=Aces b=0123456");
    OpenProfile();
    // The refusal holds for one request: the first tap on follow brings up the error, the second
    // goes through and the button turns into unfollow. Blocking takes the message button away, and
    // the release ends the block.
    driver.Run(R"(sandbox last profile/1001 si_no=101 club=0
                  expect popup_instantiate_layer_InGameProfile/_textNickName Ann
                  expect _textGameType NLH history
                  expect _textBiggestPot 1,234.56
                  expect _textTagText Tag 3
                  expect _textClubName *Aces*
                  expect popup_instantiate_layer_InGameProfile/_textCallTime Call time 01:13
                  until "Team Pro" 0
                  shot shots/profile_other.png
                  sandbox refuse msg/2 -20101 1
                  tap _buttonFollow
                  until _goFollowErrorUI 1
                  tap _buttonFollow
                  until _buttonUnFollow
                  tap _buttonBlock
                  gone _buttonMessage
                  tap _buttonRelease)");
    UntilClosed();
    // The note was not touched, so closing must not have sent a save.
    driver.Run("sandbox received profile/4 0");
}

TEST_F(TableProfile, ClosingSavesAChangedNote) {
    OpenTable(401);
    OpenProfile();
    // The first save is answered with an error, once. The popup then has to stay open with the
    // typed text, and the seat must not be marked as having a note.
    driver.Run("type _inputTagText Bluffs the river\n sandbox web profile/4 500 1\n tap _buttonClose\n wait 1");
    EXPECT_FALSE(PlayerAt(3).isHaveNote);
    driver.Run("until _inputTagText 0\n tap _buttonClose");
    UntilClosed();
    driver.Run("until Seat_3/_imageNoteTag 0");

    // Opening again shows that the note was kept. Emptying it is a change too, and leaving by
    // Escape saves it just as the close button does.
    OpenProfile();
    driver.Run("expect _inputTagText Bluffs the river\n tap _inputTagText\n key Ctrl+A\n key Backspace\n key Escape");
    UntilClosed();
    // Three saves in all: the one that failed, its repeat, and the one that cleared the note.
    driver.Run("gone _imageNoteTag 0\n sandbox received profile/4 3");
}

TEST_F(TableProfile, ShowsTheOwnBalanceAndResult) {
    SitAt(401, 0, 500000);
    AccountManager::Instance().SetCurrency(_e_currency::gold, 124500000);
    PlayerAt(0).totalBuyIn = 500000;
    // Amounts are in hundredths: -2550 reads -25.5 without a trailing zero, and 123400 reads
    // +1,234. A gain carries a plus sign, zero has no sign.
    const std::pair<int64_t, const char*> results[] = {{0, "0"}, {-2550, "-25.5"}, {123400, "+1,234"}};
    for (const auto& [winLoss, text] : results) {
        PlayerAt(0).winLoss = winLoss;
        // This still taps Seat_3, yet the values expected are those written to real seat 0.
        OpenProfile();
        driver.Expect("_textWinloss", text);
        driver.Run("expect _textBuyIn 5,000\n expect _textTotalBalance 1,245,000\n shot shots/profile_own.png\n tap "
                   "_buttonClose");
        UntilClosed();
    }

    // Turning the open table's record into a tournament is enough, as the next opening reads it
    // afresh. There is no win or loss to show then, and the request carries si_no 2 instead of
    // 101.
    Table(1)->siNumber = _e_si_no::HO_TOURNEY;
    Table(1)->tourType = _e_tour_type::mtt_game;
    OpenProfile();
    driver.Run("expect _textWinloss None\n expect _textGameType MTT history\n sandbox last profile/1001 si_no=2");
}

// A player's label beside a seat is the mark of the label's capsule in the player's profile.
TEST_F(TableProfile, TheLabelAtTheSeatIsTheProfilesMark) {
    OpenTable(401);
    for (const auto& [label, mark] : {std::pair{_e_client_label::_e_client_labelTeamPro, "_goTeamPro"},
                                      std::pair{_e_client_label::_e_client_labelAmbassador, "_goAmbassador"}}) {
        PlayerAt(3).userLabel = label;
        driver.Run("sandbox push Seat_INFO _byte_isAddAction=1 _byte_seatIdx=3 _uint_actSeatState=64 "
                   "_uint_curSeatState=80");
        const Node seat = driver.Until(QString("Seat_3/") + mark, 2);
        // Taken before the profile opens. The seat's sprite name is later compared with the
        // capsule's icon, as the two nodes keep the picture under different properties.
        const QVariant seatLook[] = {seat.Get("name"), seat.Get("color")};
        driver.Run(QString("sandbox answer profile/1001 st=%1").arg(static_cast<int>(label)));
        OpenProfile();
        const Node capsule = driver.Until(QString("popup_instantiate_layer_InGameProfile/") + mark, 2);
        EXPECT_EQ(seatLook[0], capsule.Get("icon")) << mark;
        EXPECT_EQ(seatLook[1], capsule.Get("color")) << mark;
        driver.Run("key Escape");
        UntilClosed();
    }
}

} // namespace

// The call time counts down while the profile is open; once out it shows nothing, and shows again when the player's
// call time starts again.
TEST_F(TableProfile, TheCallTimeShowsAgainWhenItStartsAgain) {
    OpenTable(401);
    // Two seconds are long enough to be seen once and short enough to run out within the test.
    PlayerAt(3).SetRemainCallTime(2);
    OpenProfile();
    driver.Run("expect popup_instantiate_layer_InGameProfile/_textCallTime Call time 00:0*\n"
               "gone popup_instantiate_layer_InGameProfile/_textCallTime");
    // The popup stays open here. The pattern 01:1* accepts 01:15 down to 01:10, so a slow step
    // does not fail the check.
    PlayerAt(3).SetRemainCallTime(75);
    driver.Run("until popup_instantiate_layer_InGameProfile/_textCallTime\n"
               "expect popup_instantiate_layer_InGameProfile/_textCallTime Call time 01:1*");
}
