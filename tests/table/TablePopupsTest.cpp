// The popup host, and the boxes and notices that lie over a table.

#include "engine/services/Terms.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfo.h"
#include "tests/table/TableFixture.h"

namespace {

using enum E_NOTICE_TYPE;

class TablePopups : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        driver.Run("sandbox table-hold 401");
        OpenTable(401);
    }

    // Each table has its own host, so the slot decides whose popups are meant. The slot must hold
    // an NHPLOGameTable, since ViewOf gives null for any other view.
    static TablePopupController& Host(int slot = 1) { return *ViewOf(slot)->GetTablePopupController(); }
};

TEST_F(TablePopups, BackKeyClosesTheNewestThenOpensTheMenuOfTheTableInFront) {
    Host().ShowNoticeMessage("Behind", 0, NoticeMessageType::Simple);
    OpenTable(101);
    Host(2).ShowNoticeMessage("Older", 0, NoticeMessageType::Normal);
    Host(2).ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "Newer", 2);
    driver.Run("key Escape\n gone \"Newer\" 1\n until \"Older\" 0\n key Escape\n gone \"Older\" 1");
    EXPECT_FALSE(Host(2).IsShowInstantiatePopup());
    // Nothing is left to close at table 2, so the third Escape opens its menu instead.
    driver.Run("key Escape\n until Table_2/_buttonExit 1");

    Host(2).ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "Stubborn", 2);
    Host(2).GetLastInstantiatePopup()->NoUseOnAosBack();
    // The box refuses the key, and the key does not pass through to the menu beneath it. The
    // notice of table 1 has stayed open through all of this, as Escape reaches only the table in
    // front.
    driver.Run("key Escape\n wait 0.5\n until \"Stubborn\" 0");
    EXPECT_TRUE(Host(2).IsShowPopup(PopupType::TableMenu));
    EXPECT_TRUE(Host(1).IsShowPopup(PopupType::NoticeMessage));
}

TEST_F(TablePopups, AKindOpensOnceAndARefusedShowLeavesItFree) {
    Host().ShowNoticeMessage("First", 0, NoticeMessageType::Normal);
    Host().ShowNoticeMessage("Second", 0, NoticeMessageType::Normal);
    driver.Run("until \"First\" 1\n gone \"Second\" 0");

    Host().ShowTableMenuPopup(3); // no such table
    EXPECT_FALSE(Host().IsShowPopup(PopupType::TableMenu));
    // If the refused call for slot 3 had left the kind marked as open, this one would be turned
    // away as a repeat, as "Second" was above.
    Host().ShowTableMenuPopup(1);
    // The kind passed is the one that is kept: the menu stays and the notice goes.
    Host().CloseAllPopup(PopupType::TableMenu);
    driver.Run("until _buttonExit 1\n gone \"First\" 0");
}

TEST_F(TablePopups, ABoxAnswersOnceAndMayBeFollowedFromItsCallback) {
    std::vector<E_BUTTON_TYPE> answers;
    // The callback opens the next box while the previous one is still answering. It is a named
    // std::function so that it can pass itself on.
    std::function<void(E_BUTTON_TYPE, int64_t)> again = [&](E_BUTTON_TYPE answer, int64_t gcKey) {
        EXPECT_EQ(gcKey, 1);
        answers.push_back(answer);
        // Answers one and two bring another yes-no box, the third brings the OK box and the fourth
        // brings none. Escape on a yes-no box counts as an answer too, Unknown, so the chain goes
        // on.
        if (answers.size() < 4)
            Host().ShowMessageBox(answers.size() < 3 ? E_MESSAGEBOX_TYPE::YESNO : E_MESSAGEBOX_TYPE::OK, again, "Sure?",
                                  1);
    };
    Host().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, again, "The host has closed this table. Go back to the lobby?", 1);
    driver.Run(
        "wait 0.2\n shot shots/table_box.png\n tap _buttonYes\n tap _buttonNo\n key Escape\n tap _buttonOk\n wait 1");
    using enum E_BUTTON_TYPE;
    EXPECT_EQ(answers, (std::vector{Yes, No, Unknown, Ok}));
}

TEST_F(TablePopups, NoticesEndByThemselvesAndALastingOneCanBeClosed) {
    int closed = 0;
    for (const auto type : {Notice_Normal, Notice_RIT_3Times, Notice_Insurance, Notice_FinalTable, Notice_GameStart}) {
        Host().ShowTableNoticePopup(1, "Your call time has started.", 3.5, type, [&] { ++closed; });
        driver.Wait(1);
        driver.Shot(QString("shots/table_notice_%1.png").arg(static_cast<int>(type)));
    }
    EXPECT_EQ(closed, 4) << "each replaces the one before";
    // The last notice has used 1 of its 3.5 s, so 3 more outlast it and it closes without being
    // replaced.
    driver.Wait(3);
    EXPECT_EQ(closed, 5);

    Host().ShowNoticeMessage("Brief", 2, NoticeMessageType::Normal);
    // The 2 s given are not its whole life: the notice is still there after 2.8 s and gone by
    // about 3.2 s.
    driver.Run("wait 2.8\n until \"Brief\" 0\n gone \"Brief\" 0.4");
    Host().ShowNoticeMessage("Waiting for the host to approve your buy-in.", 0, NoticeMessageType::Simple);
    // With a time of 0 the message stays until it is closed, and its close button appears only
    // after some 10 s.
    driver.Run("wait 9.5\n gone _goCloseBtn 0\n until _goCloseBtn 1\n shot shots/table_message.png\n tap _goCloseBtn");
    EXPECT_FALSE(Host().IsShowInstantiatePopup());
}

TEST_F(TablePopups, TheInsuranceBannerLeadsOnOnceHoweverItEnds) {
    Table(1)->aiiSeatList = {3};
    // The banner leads on to the insurance choice only while aiiSeatList names a seat. The last
    // ending empties that list and nothing fills it again, so it has to stay last.
    const std::tuple<const char*, std::function<void()>, bool> endings[] = {
        {"its clip", [&] { driver.Wait(3.5); }, true},
        {"the back key", [&] { driver.Key("Escape"); }, true},
        {"another notice", [] { Host().ShowTableNoticePopup(1, "Other", 2, Notice_Normal); }, true},
        {"a pause", [] { Host().CloseForBackground(); }, false},
        {"its clip, after the last choice", [&] { Table(1)->aiiSeatList.clear(), driver.Wait(3.5); }, false},
    };
    for (const auto& [name, end, leadsOn] : endings) {
        Host().ShowTableNoticePopup(1, {}, 3.5, Notice_Insurance);
        driver.Wait(0.3);
        end();
        driver.Step();
        EXPECT_EQ(driver.Sees('"' + Terms::Get("insurance_choice") + '"'), leadsOn) << name;
        Host().ClosePopup(PopupType::NoticeMessage);
        // This is longer than the banner's 3.5 s, so a timer left over from it would show up as a
        // second popup.
        driver.Wait(5);
        EXPECT_FALSE(Host().IsShowInstantiatePopup()) << name;
    }
}

TEST_F(TablePopups, ClosingTheRunItBannerEarlyStillPlaysTheRuns) {
    driver.Run(R"(sandbox table-rule 401 run-it on
                  sandbox table-opponents 401 1:300000 3:300000
                  sandbox table-deck 401 1:AsAh 3:KsKh board:2c7d9cJd3h board:4c8dQc5d6s
                  sandbox table-script 401 1 allin twice
                  sandbox table-script 401 3 allin accept
                  sandbox table-deal 401 1)");
    driver.Until([] { return Host().IsShowPopup(PopupType::TableNotice); }, "the banner");
    // Closed even before the result has come.
    driver.Wait(0.3);
    // Taking the result out puts the table in the state it has before the result arrives. It is
    // kept and put back after the banner has been closed, and its two entries are the two runs.
    const P_RIT_Result_INFO result = std::exchange(Table(1)->ritResultInfo, {});
    ASSERT_EQ(result.handDataList.size(), 2u);
    driver.Run("key Escape\n wait 0.5");
    Table(1)->ritResultInfo = result;
    // The aces at seat 1 win on both boards, so seat 1 ends with both stacks: 2 x 300,000 =
    // 600,000.
    driver.Until([] { return Table(1)->GetSeatInfoByRealSeatIndex(1)->userInfo->GetChip() == 600000; }, "both pots",
                 30);
    // The end of the hand is reported once, not once for each run.
    driver.Run("wait 15\n sandbox received Stage_End_Complete_REQ 1");
}

} // namespace
