/*
 * Checks which entries the table menu shows or greys out, and what choosing them sends to the
 * dealer. Some tests write straight into the records of the table in slot 1 and have Entries()
 * open a new menu to read the result. Others play through the sandbox and count the requests that
 * arrive, or ask TableMenuActions directly whether leaving needs a question.
 */
#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"
#include "table/actions/menu/TableMenuActions.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfo.h"
#include "tests/table/TableFixture.h"

namespace {

class TableMenu : public TableFixture {
protected:
    // The player is not seated here, because the first test also needs the menu as an onlooker
    // sees it. The other tests take the seat themselves with SitAt.
    void SetUp() override {
        TableFixture::SetUp();
        driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    }

    // The entries of a newly opened menu, the disabled ones in brackets.
    QString Entries() {
        // A menu that is already open keeps the layout it was opened with, so it is closed first
        // and the new one reflects the records as they are now. This also makes the menu the last
        // popup of the host, which is how it is found below.
        ViewOf(1)->GetTablePopupController()->CloseAllPopup();
        driver.Run("tap _transformMenuButton\n wait 0.4");
        const Node menu = ViewOf(1)->GetTablePopupController()->GetLastInstantiatePopup()->Root();
        QStringList shown;
        // The result follows the order of this list, not that of the screen, and leaves out the
        // entries that are not active.
        for (const QString name :
             {"AddChips", "Settings", "Sitout", "ExitNextRound", "HostSetting", "Counter", "CallTime", "Exit"})
            if (const auto entry = menu.Find("_button" + name).As<Button>(); entry.IsActive())
                shown << (entry.IsDisable() ? '(' + name + ')' : name);
        return shown.join(' ');
    }
};

TEST_F(TableMenu, OffersWhatTheSeatAndTheGameAllow) {
    OpenTable(401);
    EXPECT_EQ(Entries(), "(AddChips) Settings (Sitout) Exit");
    driver.Run("key Escape");
    TakeSeat(1, 0);
    BuyIn(1, 500000);
    EXPECT_EQ(Entries(), "AddChips Settings Sitout Exit");
    driver.Shot("shots/table_menu.png");

    TableInfo& table = *Table(1);
    UserInfo& me = *table.GetMySeatInfo()->userInfo;
    // Adding chips needs room for at least one big blind below the maximum buy-in. With a maximum
    // of 10,000 and a big blind of 200, a stack of 9,801 greys the entry out and one of 9,800 does
    // not.
    me.SetChip(table.maximumBuyin - table.bigBlind + 1);
    EXPECT_EQ(Entries(), "(AddChips) Settings Sitout Exit");
    me.SetChip(table.maximumBuyin - table.bigBlind);
    EXPECT_EQ(Entries(), "AddChips Settings Sitout Exit");
    // The stack still leaves room here, so it is the gold, one short of a big blind, that greys
    // the entry out.
    AccountManager::Instance().SetCurrency(_e_currency::gold, table.bigBlind - 1);
    EXPECT_EQ(Entries(), "(AddChips) Settings Sitout Exit");

    // A tournament has no AddChips entry at all, and sitting out stays greyed until it has
    // started.
    table.siNumber = _e_si_no::HO_TOURNEY;
    EXPECT_EQ(Entries(), "Settings (Sitout) Exit");
    table.tournamentStart = true;
    EXPECT_EQ(Entries(), "Settings Sitout Exit");
    table.siNumber = _e_si_no::OFC_NORMAL;
    EXPECT_EQ(Entries(), "Settings Sitout (ExitNextRound) Exit");
}

TEST_F(TableMenu, AddsChipsSitsOutReturnsAndLeaves) {
    SitAt(401, 0, 500000);
    // Maximum fills the stack of 500,000 up to 1,000,000. The result is read from the dealer, so
    // the request must have been accepted and not merely sent.
    driver.Run("tap _transformMenuButton\n tap _buttonAddChips\n tap _buttonMaximum\n tap _buttonOK\n wait 1");
    EXPECT_EQ(Dealer(401, "stacks"), "0:1000000 3:500000");
    driver.Run("tap _transformMenuButton\n tap _buttonSitout\n gone _buttonExit\n wait 1");
    EXPECT_EQ(Dealer(401, "out"), "0");
    driver.Run("tap _transformMenuButton\n tap popup_instantiate_TableMenuPopup/\"I'm back\"\n wait 1");
    EXPECT_EQ(Dealer(401, "out"), "");
    driver.Run(
        "tap _transformMenuButton\n tap _buttonExit\n gone Table_1\n until _tabHome\n sandbox received Close_REQ 1");
}

TEST_F(TableMenu, DuringAHandSittingOutWaitsAndLeavingAsks) {
    SitAt(401, 0, 500000);
    driver.Run("sandbox table-deal 401 1");
    driver.Until([] { return Table(1)->GetMySeatInfo()->inPlay; }, "the deal");
    // SitAt has already sent a Seat_REQ, so the sandbox has to forget it for the later count of 0
    // to hold. During a hand, both sitting out and coming back change option 2, to true and then
    // to false, and the seat is not asked for again.
    driver.Run(R"(sandbox forget
                  tap _transformMenuButton
                  tap popup_instantiate_TableMenuPopup/_buttonSitout
                  wait 0.5
                  sandbox last Change_User_Option_REQ _changeTy=2 _flag=true
                  tap _transformMenuButton
                  tap popup_instantiate_TableMenuPopup/"I'm back"
                  wait 0.5
                  sandbox last Change_User_Option_REQ _changeTy=2 _flag=false
                  sandbox received Seat_REQ 0
                  tap _transformMenuButton
                  tap _buttonExit
                  tap "No"
                  wait 1
                  sandbox received Close_REQ 0
                  tap _transformMenuButton
                  tap _buttonExit
                  tap "Yes"
                  gone Table_1)");
}

// Whether leaving asks first, by the game and the player's part in it.
TEST_F(TableMenu, LeavingAsksWhereAHandOrATournamentWouldBeAbandoned) {
    SitAt(401, 0, 500000);
    TableInfo& table = *Table(1);
    const GameTable* view = ViewOf(1);
    // A null question means that the player leaves without being asked.
    struct Case {
        _e_si_no game;
        bool inPlay, started, ended, myPlayEnded;
        const char* question;
    };
    // The ring game asks because the player is in a hand. A Hold'em or Omaha tournament asks once
    // it has started, whether or not the player is in a hand, and being in a hand before the start
    // is not enough. An Open-face tournament does not ask even with both set.
    for (const Case& kind : {
             Case{_e_si_no::HO_NORMAL, false, false, false, false, nullptr},
             Case{_e_si_no::OM_NORMAL, true, false, false, false, "table_leave"},
             Case{_e_si_no::HO_TOURNEY, true, false, false, false, nullptr},
             Case{_e_si_no::HO_TOURNEY, false, true, false, false, "exit_main"},
             // Still seated once the tournament or the player's own play is over.
             Case{_e_si_no::OM_TOURNEY, false, true, true, false, "exit_main"},
             Case{_e_si_no::HO_TOURNEY, false, true, false, true, "exit_main"},
             Case{_e_si_no::OFC_TOURNEY, true, true, false, false, nullptr},
         }) {
        table.siNumber = kind.game;
        table.GetMySeatInfo()->inPlay = kind.inPlay;
        table.tournamentStart = kind.started;
        table.tournamentEnd = kind.ended;
        table.tournamentMyPlayEnd = kind.myPlayEnded;
        const char* question = TableMenuActions::ExitQuestion(table, view);
        // A missing question is compared as an empty text, and the game's number tells which case
        // failed.
        EXPECT_STREQ(question ? question : "", kind.question ? kind.question : "") << int(kind.game);
        EXPECT_TRUE(TableMenuActions::CanTellExitCost(table, view));
    }
    // An Open-face ring table says what leaving costs through its own view alone.
    table.siNumber = _e_si_no::OFC_NORMAL;
    EXPECT_FALSE(TableMenuActions::CanTellExitCost(table, view));
    // As the cost cannot be told from this view, tapping Exit must neither send a Close_REQ nor
    // close the table.
    driver.Run("tap _transformMenuButton\n tap _buttonExit\n wait 1\n sandbox received Close_REQ 0");
    ASSERT_TRUE(Table(1));

    // Nobody asks an observer.
    table.siNumber = _e_si_no::HO_TOURNEY;
    table.tournamentStart = true;
    table.GetMySeatInfo()->isMySeat = false;
    // A seated player would be asked in a started tournament; clearing isMySeat is what takes the
    // question away.
    EXPECT_EQ(TableMenuActions::ExitQuestion(table, view), nullptr);
}

// Once the hand has been decided there is no hand left to fold.
TEST_F(TableMenu, LeavingAfterTheHandAsksNothing) {
    SitAt(401, 0, 500000);
    // With the button at seat 0 and two players, the player acts first and can raise, and Ann's
    // fold then decides the hand. The show button marks that moment. Exit has to close the table
    // within 2 s, which a question box would prevent.
    driver.Run("sandbox table-button 401 0\n sandbox table-script 401 3 fold\n sandbox table-deal 401 1");
    driver.Tap("_actionControls/\"RAISE\"");
    driver.Tap("_buttonConfirm");
    driver.Run(R"(until _buttonShowCard 15
                  tap _transformMenuButton
                  tap _buttonExit
                  gone Table_1 2)");
}

TEST_F(TableMenu, AClubHoldsAWinnerUntilTheCallTimeHasRun) {
    SitAt(401, 0, 500000);
    ClubInfo club;
    club.memberType = ClubMemberType::Manager;
    club.SetMyChips(1000000, 1);
    // The club is registered under 7 before the table names that number as its own club and the
    // player's.
    ClubManager::Instance().AddClub(7, club);
    TableInfo& table = *Table(1);
    table.clubNumber = table.myClubNumber = 7;
    table.moneyType = DataManager::MoneyType::Club_Chip;
    table.callTime = 300;
    EXPECT_EQ(Entries(), "AddChips Settings Sitout HostSetting Counter Exit");
    driver.Expect("_textRemainTime", "--:--:--");

    UserInfo& me = *table.GetMySeatInfo()->userInfo;
    // Being ahead by a single unit is enough to replace Exit with CallTime while the table asks
    // for call time. The 300 seconds set above are what the box puts as 5 minutes.
    me.winLoss = 1;
    EXPECT_EQ(Entries(), "AddChips Settings Sitout HostSetting Counter CallTime");
    driver.Run(R"(sandbox silent Call_Time_Start_REQ
                  tap _buttonCallTime
                  expect _textMsg *5 more minutes*
                  tap "Yes"
                  wait 1
                  sandbox received Call_Time_Start_REQ 1)");

    // The sandbox was told to stay silent on the request, so the loading cover is taken down by
    // hand and the fields of a running call time are written directly.
    PopupManager::Instance().HideLoadingUI();
    me.callTimeExcuted = true;
    me.SetRemainCallTime(125);
    table.clubGameExpireTime = GlobalFunction::GetCurrentTime().addSecs(3725);
    EXPECT_EQ(Entries(), "AddChips Settings Sitout HostSetting Counter (CallTime)");
    // 125 s is 02:05 and 3,725 s is 01:02:05. The texts expected lie 2 and 5 seconds further on,
    // so both clocks have to be counting down and not just be filled in once.
    driver.Run(
        "expect _textCallTimeLeft 02:03 left\n expect _textRemainTime 01:02:00\n shot shots/table_menu_club.png");

    // Stopped while the menu is open, it stays greyed out until the menu is laid out anew.
    me.callTimeExcuted = false;
    me.SetRemainCallTime(0);
    driver.Run("wait 0.3");
    // Looked up at each call, because Entries() replaces the menu and a button kept from before
    // would belong to a closed one.
    const auto callTime = [] {
        return ViewOf(1)
            ->GetTablePopupController()
            ->GetLastInstantiatePopup()
            ->Root()
            .Find("_buttonCallTime")
            .As<Button>();
    };
    EXPECT_TRUE(callTime().IsDisable());
    EXPECT_EQ(Entries(), "AddChips Settings Sitout HostSetting Counter CallTime");

    // Sitting out, the player may not start one: the menu stays and asks nothing.
    table.GetMySeatInfo()->AddState(SD_SITOUT);
    // The menu was laid out before the player sat out, so its button is still enabled and the
    // state has to be checked when it is tapped.
    driver.Run("tap _buttonCallTime\n wait 0.3");
    EXPECT_TRUE(callTime().IsActive());
    EXPECT_EQ(PopupManager::Instance().GetInstantiatePopup(PopupType::MessageBox), nullptr);
    table.GetMySeatInfo()->RemoveState(SD_SITOUT);

    // Completing the call time brings Exit back although the player is still ahead.
    me.callTimeComplete = true;
    EXPECT_EQ(Entries(), "AddChips Settings Sitout HostSetting Counter Exit");
}

} // namespace
