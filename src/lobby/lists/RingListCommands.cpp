/*
 * Ties the ring-game messages to what happens when they arrive. A start answer is only checked for
 * an error, since the rows of a list come in the change pushes, which go out as signals to the
 * list in front. End answers are just logged. The remaining handlers connect to a game server or
 * store what the server sent in DataManager.
 */
#include "lobby/lists/RingListCommands.h"

#include "boot/DataManager.h"
#include "boot/views/SceneManager.h"
#include "framework/JQDebug.h"
#include "lobby/lists/PlainCommands.h"
#include "lobby/shell/LobbyController.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/EnumName.h"
#include "protocol/lobby/RingMessages.h"

using namespace PlainCommand;

namespace {

struct Cmd_P_RingGame_Table_Change_INFO {
    static void Run(const P_RingGame_Table_Change_INFO& info) {
        JQDebug::Log("Cmd_P_RingGame_Table_Change_INFO", "total_cnt [{0}] s_idx [{1}]", info.total_cnt, info.s_idx);
        // LobbyTableController looks for this push under "list" and by its exact type; under
        // another key it would be ignored.
        EmitByScene(stringSignalUpdateTableListInfo, stringSignalUpdateTableInfo, {{"list", info}});
    }
};

struct Cmd_P_RingGame_Group_Change_INFO {
    static void Run(const P_RingGame_Group_Change_INFO& info) {
        JQDebug::Log("Cmd_P_RingGame_Group_Change_INFO", "[{0}]",
                     EnumName(SceneManager::Instance().GetCurrentSceneType()));
        EmitByScene(stringSignalUpdateGroupListInfo, stringSignalUpdateGroupInfo, {{"list", info}});
    }
};

// Failed comes first because it also writes the log line. It is true only when an error box was
// shown, so IsSuccess has to catch the refusals without one.
struct Cmd_P_RingGame_GS_Info_RES {
    static void Run(const P_RingGame_GS_Info_RES& info) {
        // A refusal that is only logged (a join already on its way) carries no address: a tunnel opened with it would
        // take over the table slot of the join in flight.
        if (!Failed(info) && IsSuccess(info.errCd))
            NetworkManager::Instance().RelayConnect(info.ip, info.port, info.relay_client_key);
    }
};

struct Cmd_P_RingGame_Recommend_Config_INFO {
    static void Run(const P_RingGame_Recommend_Config_INFO& info) {
        Log(info);
        // Stored whether or not there is a lobby; only the refresh of its shortcuts needs one.
        DataManager::Instance().recoDataList = info.recoDataList;
        if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI())
            lobby->GetLobbyMainController()->UpdateShortCutData();
    }
};

struct Cmd_P_Game_Option_List_INFO {
    static void Run(const P_Game_Option_List_INFO& info) {
        Log(info);
        DataManager::Instance().SetGameOption(info._gameOptionList);
    }
};

} // namespace

void RegisterRingListRows(Veltrane_PacketProcess& rows) {
    using enum OverlayRule;
    rows.Add(Check<P_RingGame_Table_Info_Start_RES>, Hide);
    rows.Add(Cmd_P_RingGame_Table_Change_INFO::Run, Keep);
    rows.Add(Log<P_RingGame_Table_Info_End_RES>, Hide);

    rows.Add(Check<P_RingGame_Group_Info_Start_RES>, Hide);
    rows.Add(Cmd_P_RingGame_Group_Change_INFO::Run, Keep);
    rows.Add(Log<P_RingGame_Group_Info_End_RES>, Hide);

    rows.Add(Check<P_RingGame_Table_detail_Info_Start_RES>, Hide);
    // Unlike the two list pushes, this one travels under "change_Info" and with one signal,
    // whatever the scene.
    rows.Add(Change<P_RingGame_Table_detail_Change_INFO, stringSignalUpdateTableUserInfo>, Hide);
    rows.Add(Log<P_RingGame_Table_detail_Info_End_RES>, Hide);

    rows.Add(Cmd_P_RingGame_GS_Info_RES::Run, Hide);
    rows.Add(Cmd_P_RingGame_Recommend_Config_INFO::Run, Hide);
    rows.Add(Cmd_P_Game_Option_List_INFO::Run, Keep);
}
