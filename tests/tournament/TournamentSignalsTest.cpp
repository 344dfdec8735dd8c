/*
 * Pushes messages through the sandbox and checks what comes out on the other side: a signal with
 * its bag, an error box, or a line in the log. Each test signs in once and runs its cases on that
 * one driver, so a case has to clear away what it put on the screen or hooked up.
 */
#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// Keeps each bag it receives, so a test can check how often a signal came as well as what it
// carried.
struct Listener : Owner {
    void OnSignal(const JQVariant& bag) { bags.push_back(bag); }
    std::vector<JQVariant> bags;
};

} // namespace

TEST(TournamentSignals, DetailsReachTheirScreensUnlessTheyFailed) {
    const struct {
        const char* message;
        SignalName signal;
        const char* key; // null: nothing is emitted
        // A failure is not always shown: MTT_Blinds_Start_RES with an error emits nothing and
        // stays silent, while SNG_Blinds_RES with the same error opens the box.
        bool showsError = false;
    } cases[] = {
        {"MTT_Detail_Info_RES", stringSignalGetTournamentDetailUpdate, "info_res"},
        {"MTT_Detail_Info_RES errCd=-7002", stringSignalGetTournamentDetailUpdate, nullptr, true},
        {"MTT_InGame_Ranking_Change_INFO", stringSignalGetTournamentEntryUpdate, "change_Info"},
        {"MTT_Blinds_Start_RES", stringSignalGetTournamentBlindUpdate, "info_res"},
        {"MTT_Blinds_Start_RES errCd=-7002", stringSignalGetTournamentBlindUpdate, nullptr},
        {"SNG_Blinds_RES errCd=-7002", stringSignalGetTournamentBlindUpdate, nullptr, true},
        {"MTT_Ticket_View_Lists_Change_INFO", stringSignalUpdateTicketDetailList, "change_Info"},
        {"MTT_Tour_Struct_RES", stringSignalGetMultiDayTournyList, "InfoList"},
        {"Live_Event_Info_RES", stringSignalGetLiveEventGroupList, "GroupList"},
    };
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    for (const auto& [message, signal, key, showsError] : cases) {
        SCOPED_TRACE(message);
        // A new listener for each case, because three messages share the blind signal and an old
        // count would spoil the next.
        Listener listener;
        SignalManager::Connect(signal, &listener, &Listener::OnSignal);
        driver.Run(QString("sandbox push %1\n wait 0.6").arg(message));

        // This has to stop the test on a mismatch, since the next line reads the first bag.
        ASSERT_EQ(listener.bags.size(), key ? 1u : 0u);
        EXPECT_TRUE(!key || listener.bags[0].IsExistKey(key));
        ASSERT_EQ(driver.Sees("_textMsg"), showsError);
        // An error box left open would still be seen in the next case.
        if (showsError)
            driver.Run("tap \"OK\"\n gone _textMsg");
    }
}

TEST(TournamentSignals, ListPushesLogWhatTheyCarry) {
    const struct {
        const char* message;
        const char* line;
    } cases[] = {
        {"RingGame_Group_Change_INFO", "Cmd_P_RingGame_Group_Change_INFO::[Lobby]"},
        {"MTT_Live_Event_Lists_Change_INFO total_cnt=3 group_no=7",
         "Cmd_P_MTT_Live_Event_Lists_Change_INFO::total_cnt [3] group_no [7]"},
        {"MTT_Tour_Tag_Change_Info total_cnt=9 s_idx=2 e_idx=5",
         "Cmd_P_MTT_Tour_Tag_Change_Info::total_cnt [9] s_idx [2] e_idx [5]"},
        {"Live_Event_RES errCd=-7002 list=[]", "Cmd_P_Live_Event_RES::errCd [lack_gold_tournaments]"},
    };
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    for (const auto& [message, line] : cases) {
        SCOPED_TRACE(message);
        QString log;
        // Text is appended because other lines may be logged during the same push; the check below
        // looks for its line anywhere in them.
        JQDebug::SetConsole([&](const QString& text) { log += text; });
        driver.Run(QString("sandbox push %1\n wait 0.6").arg(message));
        // The console function holds a reference to log, which ends with this case, so it is taken
        // out first.
        JQDebug::SetConsole({});
        EXPECT_TRUE(log.contains(line)) << log.toStdString();
    }
}
