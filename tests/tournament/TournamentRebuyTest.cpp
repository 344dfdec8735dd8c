#include "boot/AccountManager.h"
#include "engine/Clock.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tests/support/TournamentSeat.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kGcKey = 1;
constexpr auto kPopup = "popup_instantiate_fullscreen_TournamentRebuy";

// The sandbox deals no club tournament: its multi-table one stands in, with the club the player entered with. After
// the player's own rebuy the balances are asked for once; the club's chips are not.
TEST(TournamentRebuy, AfterThePlayersOwnRebuyOnlyTheBalancesAreAsked) {
    Driver driver;
    driver.Run(R"J(include sign_in
                  sandbox tour-register 7015
                  sandbox tour-start 7015 60
                  until _buttonEnter
                  wait 9
                  gone _buttonEnter
                  sandbox tour-start 7015 30
                  tap _buttonEnter
                  until Table_1
                  until _imageRemainTimeSec
                  gone _imageRemainTimeSec 40
                  sandbox tour-state 7015 phase playing
                  until _buttonOk 90
                  tap _buttonOk
                  until _goRebuyButton 90)J");
    const TableInfoManager& tables = TableInfoManager::Instance();
    const std::shared_ptr<TableInfo> table = tables.GetTableInfoByGCKey(tables.GetGCKeyByTourNumber(7015));
    ASSERT_TRUE(table);
    table->myClubNumber = 1;
    driver.Run(R"J(sandbox forget
                  tap _goRebuyButton
                  tap _goConfirmBtn
                  until "+ 1,000,000"
                  sandbox received Get_Balance_REQ 1
                  sandbox received Club_Get_Balance_UserChip_REQ 0)J");
}

// An offer during play is kept for the table, which shows the button when a hand lets it; the answer to a rebuy tells
// the player only of a stack over the limit.
TEST(TournamentRebuy, AnOfferIsKeptAndOnlyAStackOverTheLimitIsTold) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey);
    ASSERT_TRUE(table);
    TellTable(driver, kGcKey,
              P_TGM_Rebuy_CMD{.isOn = true,
                              .rebuy_ty = _e_mtt_rebuy_type::play_rebuy_single,
                              .rebuy_currency = 10000,
                              .add_chips = 1000000,
                              .play_rebuy_allow_chips = std::numeric_limits<int64_t>::max()});
    ASSERT_TRUE(table->rebuyCmd);
    EXPECT_TRUE(table->useRebuy);
    EXPECT_FALSE(driver.Sees("_goRebuyButton")) << "shown by the table, not by the offer";
    view->ShowRebuyButton(true);
    EXPECT_TRUE(driver.Sees("_goRebuyButton"));

    PopupManager& popups = PopupManager::Instance();
    TellTable(driver, kGcKey, P_TGM_Rebuy_RES{.errCd = _e_gcs_err_t::rebuy_end});
    EXPECT_EQ(popups.GetInstantiatePopup(PopupType::MessageBox), nullptr);
    TellTable(driver, kGcKey, P_TGM_Rebuy_RES{.errCd = _e_gcs_err_t::rebuy_overflow_chip});
    driver.Until("\"Your stack is above the rebuy limit.\"");
}

// The last chance's countdown reads the seconds still to go, truncated: 30 s read 29 at once, "0m" in the second after
// the end, and the popup goes then. The double rebuy is there exactly while the balance pays for two.
TEST(TournamentRebuy, TheLastChanceCountsDownAndOffersTwoOnlyWhenTheyArePaidFor) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    TablePopupController* popups = view->GetTablePopupController();
    const int64_t gold = AccountManager::Instance().GetCurrency(_e_currency::gold);
    ASSERT_GT(gold, 2);
    struct Case {
        int64_t price;
        bool toggle;
        bool confirm;
        const char* availability;
    };
    const Case cases[] = {
        {gold / 2, true, true, "common_available"},
        {gold / 2 + 1, false, true, "game_buyin_popup_insufficient"},
        {gold + 1, false, false, "game_buyin_popup_insufficient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        popups->ShowTournamentRebuyPopup(kGcKey, P_TGM_Rebuy_CMD{.isOn = true,
                                                                 .rebuy_ty = _e_mtt_rebuy_type::end_rebuy_double,
                                                                 .rebuy_currency = c.price,
                                                                 .add_chips = 1000000,
                                                                 .end_rebuy_remain_times = 30});
        driver.Until("_textRemainTime");
        EXPECT_EQ(driver.Sees("_toggleDoubleBuyIn"), c.toggle);
        EXPECT_EQ(driver.Sees("_goConfirmBtn"), c.confirm);
        EXPECT_EQ(driver.TextOf("_textNotDoubleBuyIn"), Terms::Get(c.availability));
        popups->ClosePopup(PopupType::TournamentRebuy);
        driver.Gone(kPopup, 1);
    }

    // Two of the largest price stop at the limit, not past it.
    popups->ShowTournamentRebuyPopup(kGcKey, P_TGM_Rebuy_CMD{.isOn = true,
                                                             .rebuy_ty = _e_mtt_rebuy_type::end_rebuy_double,
                                                             .rebuy_currency = 1,
                                                             .add_chips = std::numeric_limits<int64_t>::max(),
                                                             .end_rebuy_remain_times = 30});
    const double opened = Clock::Time();
    driver.Wait(0.05);
    driver.Expect("_textRemainTime", "00:29s", 0);
    driver.Tap("_toggleDoubleBuyIn");
    driver.Expect("_textAddChips", "9,223,372,036,854,775,807", 0);
    driver.Wait(30 - (Clock::Time() - opened) + 0.4);
    driver.Expect("_textRemainTime", "0m", 0);
    driver.Gone(kPopup, 1);
    EXPECT_LT(Clock::Time() - opened, 31.6);
    driver.Run("sandbox received TGM_Rebuy_REQ 0");
}

} // namespace
