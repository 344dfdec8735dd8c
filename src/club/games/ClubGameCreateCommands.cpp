/*
 * Turns the server's answers about creating club games and saving their presets into error
 * messages, follow-up requests or signals. The handlers keep no state: what they pass on comes
 * from the answer itself. A preset list goes out whole under "info_res", and an accepted preset
 * write asks for that list again, so the screens get the saved preset by the same path as any
 * other list. The handlers are reachable only through RegisterClubGameCreateRows, which must run
 * before their answers arrive.
 */
#include "club/games/ClubGameCreateCommands.h"

#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"

namespace {

// The popup closed as the request went out; the game arrives with the club's list.
struct Cmd_P_Club_New_RingGame_RES {
    static void Run(const P_Club_New_RingGmae_RES& info) {
        JQDebug::Log("Cmd_P_Club_New_RingGame_RES", "Option Number[{0}]", info.option_no);
        // The result is dropped because a created game needs no further step here.
        GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_New_RingGame_RES");
    }
};

struct Cmd_P_Club_RG_PresetList_RES {
    static void Run(const P_Club_RG_PresetList_RES& info) {
        JQDebug::Log("Cmd_P_Club_RG_PresetList_RES", "Club Number [{0}]", info.club_no);
        SignalManager::Emit(stringSignalGetClubRingGamePresetListInfo, {{"info_res", info}});
    }
};

// A saved preset shows once the list is asked again; a refused one leaves the labels as they were.
struct Cmd_P_Club_RG_PresetWrite_RES {
    static void Run(const P_Club_RG_PresetWrite_RES& info) {
        JQDebug::Log("Cmd_P_Club_RG_PresetWrite_RES", "Club Number [{0}] SiNumber [{1}]", info.club_no,
                     int(info.si_no));
        // ShowError returns true when the code was an error, so a refused write ends here and asks
        // for no list.
        if (GlobalFunction::ShowError(info.result, "Cmd_P_Club_RG_PresetWrite_RES"))
            return;
        // Club and si_no are taken from the answer, not from a screen, so this works even if the
        // popup has closed meanwhile.
        NetworkManager::Instance().lcs_club_P_Club_RG_PresetList_REQ(info.club_no, info.si_no);
    }
};

// Without an error the club home is read again, with the new tournament.
struct Cmd_P_Club_New_MTT_RES {
    static void Run(const P_Club_New_MTT_RES& info) {
        JQDebug::Log("Cmd_P_Club_New_MTT_RES", "Club Number [{0}] / MTT Number[{1}]", info.club_no, info.mtt_no);
        if (!GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_New_MTT_RES"))
            NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(info.club_no);
    }
};

struct Cmd_P_Club_MTT_PresetList_RES {
    static void Run(const P_Club_MTT_PresetList_RES& info) {
        JQDebug::Log("Cmd_P_Club_MTT_PresetList_RES", "Club Number [{0}]", info.club_no);
        SignalManager::Emit(stringSignalGetClubMTTPresetListInfo, {{"info_res", info}});
    }
};

// The same round trip as for ring games: the request made here is answered by
// Cmd_P_Club_MTT_PresetList_RES, which emits the signal.
struct Cmd_P_Club_MTT_PresetWrite_RES {
    static void Run(const P_Club_MTT_PresetWrite_RES& info) {
        if (GlobalFunction::ShowError(info.result, "Cmd_P_Club_MTT_PresetWrite_RES"))
            return;
        NetworkManager::Instance().lcs_club_P_Club_MTT_PresetList_REQ(info.club_no, info.si_no);
    }
};

// Unlike the MTT answer, a success here requests nothing and emits nothing; it only leaves a log
// line.
struct Cmd_P_Club_New_SNG_RES {
    static void Run(const P_Club_New_SNG_RES& info) {
        if (!GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_New_SNG_RES"))
            JQDebug::Log("Cmd_P_Club_New_SNG_RES", "Club Number [{0}] / Option Number[{1}]", info.club_no,
                         info.option_no);
    }
};

struct Cmd_P_Club_Sng_PresetList_RES {
    static void Run(const P_Club_Sng_PresetList_RES& info) {
        JQDebug::Log("Cmd_P_Club_Sng_PresetList_RES", "Club Number [{0}]", info.club_no);
        SignalManager::Emit(stringSignalGetClubSNGPresetListInfo, {{"info_res", info}});
    }
};

struct Cmd_P_Club_Sng_PresetWrite_RES {
    static void Run(const P_Club_Sng_PresetWrite_RES& info) {
        if (GlobalFunction::ShowError(info.result, "Cmd_P_Club_Sng_PresetWrite_RES"))
            return;
        NetworkManager::Instance().lcs_club_P_Club_Sng_PresetList_REQ(info.club_no, info.si_no);
    }
};

// Passed on as it comes; the blind-structure viewer takes only the tournament answer.
struct Cmd_P_Club_Blind_Struct_RES {
    static void Run(const P_Club_Blind_Struct_RES& info) {
        JQDebug::Log("Cmd_P_Club_Blind_Struct_RES", "");
        // The tournament answer's listener shares this signal and reads "info_res" as
        // P_MTT_Blind_Structure_RES. This type gives it null, so it returns early and keeps the
        // levels it shows.
        SignalManager::Emit(stringSignalGetMTTBlindInfo, {{"info_res", info}});
    }
};

} // namespace

// No message name is passed to Add, so a row is told apart by the parameter type of its Run; a new
// handler needs its own type there. The overlay rule is fixed per row, before any answer is read,
// so it is the same for refused and accepted answers.
void RegisterClubGameCreateRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_New_RingGame_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RG_PresetList_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RG_PresetWrite_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_New_MTT_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_MTT_PresetList_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_MTT_PresetWrite_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_New_SNG_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Sng_PresetList_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Sng_PresetWrite_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Blind_Struct_RES::Run, OverlayRule::Hide);
    // The prize pool's answer has no row: nothing asks for it, and there is no prize-pool popup to show it in.
}
