/*
 * Pushes messages about the ring games' lists into a running client and checks what each leaves in
 * the shared data, in the table slots and in two signals. The cases run in the order of their
 * table and share one client and one listener, so counts carry over from one to the next. Those in
 * the lobby come first, because the game room's case opens a table that stays open.
 */
#include "boot/DataManager.h"
#include "framework/SignalManager.h"
#include "table/core/records/TableInfoManager.h"
#include "tests/table/TableFixture.h"

namespace {

// Counts how often each signal arrives, which tells the lobby's list and the game room apart as
// receivers of the same push.
struct Heard : Owner {
    void OnList() { ++list; }
    void OnGameRoom() { ++gameRoom; }
    int list = 0;
    int gameRoom = 0;
};

using RingListPushes = TableFixture;

} // namespace

// What the ring lists' pushes leave behind, in the lobby and in the game room, each checked after its pushes.
TEST_F(RingListPushes, EachLeavesWhatItShould) {
    Heard heard;
    SignalManager::Connect(stringSignalUpdateTableListInfo, &heard, &Heard::OnList);
    SignalManager::Connect(stringSignalUpdateTableInfo, &heard, &Heard::OnGameRoom);
    const DataManager& data = DataManager::Instance();
    // Options may be loaded before the test begins, so the case below counts from here: one and
    // then two more make three.
    const size_t optionsBefore = data.GetGameOption().size();
    const auto tableChange =
        R"(sandbox push RingGame_Table_Change_INFO e_idx=40 total_cnt=1 add_list=[{"table_no":401}])";

    const struct {
        const char* what;
        bool inGameRoom;
        QStringList pushes;
        // Runs only after the pushes of its case, and reads the listener and the data by reference
        // as they are then.
        std::function<bool()> holds;
    } cases[] = {
        {"a second recommendation replaces the first",
         false,
         {R"(sandbox push RingGame_Recommend_Config_INFO recoDataList=[{"si_no":101,"sectionDataList":[{"bb":2}]}])",
          R"(sandbox push RingGame_Recommend_Config_INFO recoDataList=[{"si_no":102,"sectionDataList":[{"bb":4},{"bb":8}]}])"},
         [&] { return data.recoDataList.size() == 1 && data.recoDataList[0].sectionDataList.size() == 2; }},
        {"a second option list is added to the first",
         false,
         {R"(sandbox push Game_Option_List_INFO _gameOptionList=[{"_gameOptionNo":901}])",
          R"(sandbox push Game_Option_List_INFO _gameOptionList=[{"_gameOptionNo":902},{"_gameOptionNo":903}])"},
         [&] { return data.GetGameOption().size() == optionsBefore + 3; }},
        {"a table change in the lobby reaches the lobby's list",
         false,
         {tableChange},
         [&] { return heard.list == 1 && heard.gameRoom == 0; }},
        {"a game server's error opens nothing",
         false,
         {"sandbox push RingGame_GS_Info_RES errCd=-1 ip=127.0.0.1 port=1 relay_client_key=3"},
         [] { return TableInfoManager::Instance().IsFreeTableIndex(3); }},
        {"a table change in the game room reaches only the game room",
         true,
         {tableChange},
         [&] { return heard.list == 1 && heard.gameRoom == 1; }},
    };
    for (const auto& [what, inGameRoom, pushes, holds] : cases) {
        // The game room's case needs an open table; once there is one, the same push must raise
        // gameRoom to 1 and leave list at the 1 it got in the lobby.
        if (inGameRoom && TableInfoManager::Instance().GetTableCount() == 0)
            OpenTable(401);
        for (const QString& push : pushes)
            driver.Run(push);
        // Gives each push a second to take effect, and a signal that should stay away the time to
        // show up.
        driver.Wait(1);
        EXPECT_TRUE(holds()) << what;
    }
}
