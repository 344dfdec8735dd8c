/*
 * Pushes server messages into a signed-in client through the sandbox and checks what the account,
 * inbox and club managers hold afterwards. The tests read the managers directly, while the driver
 * deals with the dialogs and checks the requests the client sent. A pushed balance carries a
 * sequence number, and one that is behind must not replace the balance held.
 */
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "club/core/ClubManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

class AccountCommands : public testing::Test {
protected:
    // Forgetting what the sign-in sent lets the later request counts cover only what a test sets
    // off.
    void SetUp() override { driver.Run("include sign_in\n sandbox forget"); }

    // The wait gives the client time to take in the message before a test reads its state.
    void Switch(const QString& words) { driver.Run("sandbox " + words + "\n wait 1"); }
    void Dismiss(const QString& text) {
        driver.Run("expect _textMsg " + text + "\n tap _buttonConfirm\n gone _textMsg");
    }
    int64_t Gold() const { return account.GetCurrency(_e_currency::gold); }

    Driver driver;
    AccountManager& account = AccountManager::Instance();
};

TEST_F(AccountCommands, BalancesFollowTheServerAndNeverGoBack) {
    EXPECT_EQ(Gold(), 125'000'000);
    // The account keeps gold in hundredths, so 900 reads back as 90,000.
    Switch("balance gold 900");
    EXPECT_EQ(Gold(), 90'000);

    // A sequence number of 0 is behind the balance held, so the amount 1 is not taken.
    Switch("push Get_Balance_RES currency=0 data.gold=1 data.gold_seq=0");
    EXPECT_EQ(Gold(), 90'000);
    // Gold comes with a high sequence number here, but the answer concerns currency 15, so the
    // jewels change and the gold does not.
    Switch("push Get_Balance_RES currency=15 data.gold=1 data.gold_seq=99 data.jewel=7 data.jewel_seq=99");
    EXPECT_EQ(Gold(), 90'000);
    EXPECT_EQ(account.GetCurrency(_e_currency::jewel), 7);

    // An answer about a club's chips sets that club's three balances and leaves the player's own alone.
    Switch(R"(push Club_Lobby_List_INFO list=[{"club_no":5,"level":"S"}])");
    Switch(
        "push Get_Balance_RES currency=12 club_no=5 data.gold=1 data.gold_seq=99 data.vt_club_chip=9000 "
        "data.vt_club_chip_seq=99 data.club_chip=700 data.club_chip_seq=99 data.agent_chip=300 data.agent_chip_seq=99");
    const ClubInfo* club = ClubManager::Instance().GetClub(5);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->GetClubChips(), 9000);
    EXPECT_EQ(club->GetMyChips(), 700);
    EXPECT_EQ(club->GetAgentChips(), 300);
    EXPECT_EQ(Gold(), 90'000);

    Switch("forget");
    // Three entries lead to three requests: the repeated 11 is not merged.
    Switch("push Balance_Update_Event_INFO updateCurrencyList=[11,11,12]");
    driver.Run("sandbox received Get_Balance_REQ 3\n sandbox last Get_Balance_REQ club_no=-1");
}

TEST_F(AccountCommands, GiftsCountUnlessTheCollectionWasRefused) {
    Switch("inbox 70 40 0");
    EXPECT_EQ(DataManager::inboxGiftAlramCount, 70);
    EXPECT_EQ(DataManager::inboxMessageAlramCount, 40);

    const QString gift = R"( list_data=[{"currency":11,"balance":500,"seq":99}])";
    Switch("push InBox_Gift_Collect_RES errCd=3" + gift);
    Dismiss("The gift could not*");
    EXPECT_EQ(Gold(), 125'000'000);
    // Code 2 warns of the limit but still counts the gift. The 500 is the new total, not an amount
    // added to the 125,000,000.
    Switch("push InBox_Gift_Collect_RES errCd=2" + gift);
    Dismiss("*holding limit*");
    EXPECT_EQ(Gold(), 500);
}

TEST_F(AccountCommands, TransfersAndEditsApplyOnlyOnSuccess) {
    Switch("push Gold_Transfer_RES errCd=-5601 gold=1 gold_seq=90");
    Dismiss("That would exceed*");
    EXPECT_EQ(Gold(), 125'000'000);
    Switch("push Gold_Transfer_RES gold=200 gold_seq=91");
    Dismiss("The gold has been sent.");
    EXPECT_EQ(Gold(), 200);
    Switch("push Gold_Transfer_INFO gold=300 gold_seq=92");
    EXPECT_EQ(Gold(), 300);
    driver.Run("sandbox received PupUpList_REQ 1");

    Switch("push Edit_NickName_RES errCd=-5602 nick_name=Taken");
    EXPECT_EQ(account.userName, "Demo");
    // Unlike the negative code above, 1 lets the new name through.
    Switch("push Edit_NickName_RES errCd=1 nick_name=Paid");
    EXPECT_EQ(account.userName, "Paid");
    driver.Run("sandbox received Get_Balance_REQ 1");
}

} // namespace
