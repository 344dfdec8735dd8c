// The login server's answers to the club administration: members, applicants, agents, chips, rakeback, the exchange,
// statistics and the export. Each changes the club's record where it says so, then reaches its open screen (see
// ClubScreens.h); a screen that is not open is never created by a reload.

#include "club/core/ClubAdminCommands.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "club/admin/export/ClubDataExport.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubRakebackMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/core/view/TableLookup.h"

namespace {

// The server's 1 is named twice because its meaning depends on the command that answers, so
// compare it under the name that fits. The handlers test 1 and 2 after Failed has let them
// through; these codes are outcomes to handle and not errors that end the handler.
constexpr _e_lcs_err_t kSomeDidNotMatch{1}; // counter answers: some members were not found; claim-back: not charged
constexpr _e_lcs_err_t kRateChanged{1};     // exchange: the rate moved before the purchase
constexpr _e_lcs_err_t kNothingDone{2};

// Shows the error as a side effect of the test, so calling it twice for one answer would report
// twice. True means the handler should normally stop. Handlers that look for 1 or 2 afterwards
// depend on ShowError returning false for those codes.
bool Failed(_e_lcs_err_t code, const char* command) {
    return GlobalFunction::ShowError(code, command);
}

void LogClub(const char* command, int32_t clubNumber) {
    JQDebug::Log(command, "Club Number [{0}]", clubNumber);
}

// The callback is left empty because nothing depends on the player pressing OK; the handler goes
// on at once and does not wait for it.
void Tell(const QString& message) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, message);
}

// Carries the whole message under the key "info_res". Listeners have to look it up by that key and
// read it as the message type belonging to the signal, so changing either side alone breaks the
// pair.
template <class Message>
void EmitAnswer(SignalName signal, const Message& info) {
    SignalManager::Emit(signal, {{"info_res", info}});
}

// The screen builds and sends the request itself, so the caller needs no more than the popup type.
// This works for screens that implement ClubReloadableScreen; when the lookup gives null, nothing
// is sent.
void Reload(PopupType type) {
    if (auto* screen = FindClubScreen<ClubReloadableScreen>(type))
        screen->SendInfoReq();
}

// The payment answers do not say which of the two rakeback popups is showing, so both are tried;
// the one that is not open is simply passed over.
void ReloadRakeback() {
    Reload(PopupType::Club_RakebackForAdmin);
    Reload(PopupType::Club_RakebackForAgent);
}

// Balance and sequence belong together and must come from the same answer. An unknown club is
// ignored without a word, so a handler that must also stop in that case looks the club up itself
// instead of calling this.
void StoreClubChips(int32_t clubNumber, int64_t balance, int32_t sequence) {
    if (ClubInfo* club = ClubManager::Instance().GetClub(clubNumber))
        club->SetClubChips(balance, sequence);
}

// Used after a memo or a rakeback percentage was saved: the change is not written into any local
// record here, and the fresh profile from the server brings it.
void AskProfile(int32_t clubNumber, int64_t targetNumber) {
    NetworkManager::Instance().lcs_club_P_Club_Profile_REQ(clubNumber, targetNumber);
}

// --- Applicants, agents and members

struct Cmd_P_Club_Applicants_RES {
    // There is no error test here; the answer goes to the listeners as it came.
    static void Run(const P_Club_Applicants_RES& info) {
        LogClub("Cmd_P_Club_Applicants_RES", info.club_no);
        EmitAnswer(stringSignalGetClubApplicantsListInfo, info);
    }
};

struct Cmd_P_Club_Agent_Applicants_Approve_RES {
    static void Run(const P_Club_Agent_Applicants_ApproveOrReject_RES& info) {
        // Three ways through: on success the applicants are asked for again; on club_join_cnt the
        // error is shown and they are still asked for; on any other error it is shown and the
        // handler ends.
        LogClub("Cmd_P_Club_Agent_Applicants_Approve_RES", info.club_no);
        // A full club refuses the applicant, and the list shows who still waits.
        if (Failed(info.errCd, "Cmd_P_Club_Agent_Applicants_Approve_RES") && info.errCd != _e_lcs_err_t::club_join_cnt)
            return;
        // The list is fetched anew rather than edited locally, so applicants handled by another
        // host in the meantime drop out as well.
        NetworkManager::Instance().lcs_club_P_Club_Applicants_REQ(info.club_no);
    }
};

// Takes the same message type as the approval, but here every failure ends the handler,
// club_join_cnt included, and the list stays as it is.
struct Cmd_P_Club_Agent_Applicants_Reject_RES {
    static void Run(const P_Club_Agent_Applicants_ApproveOrReject_RES& info) {
        LogClub("Cmd_P_Club_Agent_Applicants_Reject_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Agent_Applicants_Reject_RES"))
            return;
        NetworkManager::Instance().lcs_club_P_Club_Applicants_REQ(info.club_no);
    }
};

struct Cmd_P_Club_Agent_Detail_RES {
    static void Run(const P_Club_Agent_Detail_RES& info) {
        LogClub("Cmd_P_Club_Agent_Detail_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Agent_Detail_RES"))
            return;
        // The popup is opened by the answer and not by the click, so a refused request leaves no
        // empty popup behind.
        PopupManager::Instance().ShowClubAgentDetailPopup(info.club_no, info.agent_no, info.data);
    }
};

struct Cmd_P_Club_Agent_GrantCredit_RES {
    static void Run(const P_Club_Agent_GrantCredit_RES& info) {
        LogClub("Cmd_P_Club_Agent_GrantCredit_RES", info.club_no);
        EmitAnswer(stringSignalGetClubAgentGrantCreaditListInfo, info);
    }
};

struct Cmd_P_Club_Agent_Members_RES {
    static void Run(const P_Club_Agent_Members_RES& info) {
        LogClub("Cmd_P_Club_Agent_Members_RES", info.club_no);
        // A refused page is told to the list too, so that it asks that page again rather than skip it.
        if (Failed(info.errCd, "Cmd_P_Club_Agent_Members_RES") &&
            !PopupManager::Instance().GetInstantiatePopup(PopupType::ClubMemberListAgent))
            return;
        // Failed stands first in the condition, so the error is shown whether or not the list is
        // open. A refused page with ClubMemberListAgent open is shown and then emitted with its
        // error code; without that list the handler has already ended. Listeners must therefore
        // check the code before they use the rows.
        EmitAnswer(stringSignalGetClubMemberAgentDownlineListInfo, info);
    }
};

struct Cmd_P_Club_Manage_Agent_DownLine_RES {
    static void Run(const P_Club_Manage_Agent_DownLine_RES& info) {
        LogClub("Cmd_P_Club_Manage_Agent_DownLine_RES", info.club_no);
        // A refused page is told to an open agent management too, so that it asks that page again rather than skip it.
        if (Failed(info.errCd, "Cmd_P_Club_Manage_Agent_DownLine_RES") &&
            !PopupManager::Instance().GetInstantiatePopup(PopupType::ClubManageAgent))
            return;
        // May carry a refusal when ClubManageAgent is open, so a listener must look at the error
        // code before it appends rows or moves on to the next page.
        EmitAnswer(stringSignalGetClubAgentDownlineListInfo, info);
    }
};

struct Cmd_P_Club_Edit_Agent_DownLine_RES {
    static void Run(const P_Club_Edit_Agent_DownLine_RES& info) {
        LogClub("Cmd_P_Club_Edit_Agent_DownLine_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Edit_Agent_DownLine_RES"))
            return;
        Tell(Terms::Get("manageagent_downline_save"));
        // The agent management asks the server for its data again, since this handler does not
        // carry the edited downline over to it.
        Reload(PopupType::ClubManageAgent);
    }
};

struct Cmd_P_Club_Del_Member_RES {
    static void Run(const P_Club_Del_Member_RES& info) {
        LogClub("Cmd_P_Club_Del_Member_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Del_Member_RES"))
            return;
        // The answer does not tell which kind of profile the member was opened in, so each
        // candidate is closed. This comes before the reload, so that no profile of the removed
        // member stays over the renewed list.
        PopupManager::Instance().ClosePopup(PopupType::ClubMemberProfileForMaster);
        PopupManager::Instance().ClosePopup(PopupType::ClubAgentProfileForMaster);
        // The profile of a member with an agent shows a member who is gone too.
        PopupManager::Instance().ClosePopup(PopupType::ClubDownlineMemberProfileForAdmin);
        Reload(PopupType::ClubMemberListAdmin);
    }
};

struct Cmd_P_Club_Role_Edit_RES {
    static void Run(const P_Club_Role_Edit_RES& info) {
        LogClub("Cmd_P_Club_Role_Edit_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Role_Edit_RES"))
            return;
        Reload(PopupType::ClubMemberListAdmin);
    }
};

struct Cmd_P_Club_Memo_RES {
    static void Run(const P_Club_Memo_RES& info) {
        LogClub("Cmd_P_Club_Memo_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Memo_RES"))
            return;
        // target_no is the member the memo is about, not the player who wrote it; the new profile
        // must be asked for that number.
        AskProfile(info.club_no, info.target_no);
    }
};

// --- The chip counter

// One request serves the member lists and the counter's trade tab; a member list in front takes it.
struct Cmd_P_Club_Counter_Main_RES {
    static void Run(const P_Club_Counter_Main_RES& info) {
        PopupManager& popups = PopupManager::Instance();
        // Read once, before the error test, because it decides two things: whether a refusal is
        // still passed on and who receives the answer.
        const bool isListOpen = popups.GetInstantiatePopup(PopupType::ClubMemberListAdmin) ||
                                popups.GetInstantiatePopup(PopupType::ClubMemberListAgent);
        // A refused page is told to an open list too, so that it asks that page again rather than skip it.
        if (Failed(info.errCd, "Cmd_P_Club_Counter_Main_RES") && !isListOpen &&
            !popups.GetInstantiatePopup(PopupType::ClubCounter))
            return;
        // Exactly one signal goes out at most. With a member list and the counter both open, the
        // list gets the page and the counter gets nothing; with neither open, a successful answer
        // is dropped. Emitting both would hand the counter a page that the list had asked for.
        if (isListOpen) {
            LogClub("Club_Member", info.club_no);
            EmitAnswer(stringSignalGetClubMemberListInfo, info);
        } else if (popups.GetInstantiatePopup(PopupType::ClubCounter)) {
            LogClub("ClubCounter", info.club_no);
            EmitAnswer(stringSignalGetClubCounterMainInfo, info);
        }
    }
};

// Shared by sending out and claiming back, whose answers have the same layout; the type tells the
// popup which of the two it is to carry out. The command name is passed in so that log and error
// name the real caller.
void ShowTransfer(const P_Club_Counter_Send_Out_RES& info, ClubChipTransfer type, const char* command) {
    LogClub(command, info.club_no);
    if (Failed(info.errCd, command))
        return;
    PopupManager::Instance().ShowClubSendOutAndClaimBackPopup(info.club_no, type, info.list);
    // A partial match still opens the popup with the members that were found. If five were asked
    // for and four matched, code 1 comes with the list, the popup opens on that list, and the
    // message follows. It is shown second so that it lies over the popup.
    if (info.errCd == kSomeDidNotMatch)
        Tell(Terms::Get("counter_claim_error_notmatch"));
}

struct Cmd_P_Club_Counter_Send_Out_RES {
    static void Run(const P_Club_Counter_Send_Out_RES& info) {
        ShowTransfer(info, ClubChipTransfer::SendOut, "Cmd_P_Club_Counter_Send_Out_RES");
    }
};

struct Cmd_P_Club_Counter_ClaimBack_RES {
    static void Run(const P_Club_Counter_Send_Out_RES& info) {
        ShowTransfer(info, ClubChipTransfer::ClaimBack, "Cmd_P_Club_Counter_ClaimBack_RES");
    }
};

struct Cmd_P_Club_Send_Out_Confirm_RES {
    static void Run(const P_Club_Send_Out_Confirm_RES& info) {
        LogClub("Cmd_P_Club_Send_Out_Confirm_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Send_Out_Confirm_RES"))
            return;
        PopupManager::Instance().ClosePopup(PopupType::ClubSendOutAndClaimBack);
        // The popup is closed even if the club is no longer known; in that case just the balance
        // is skipped.
        StoreClubChips(info.club_no, info.club_chip_balance, info.club_chip_seq);
    }
};

struct Cmd_P_Club_Send_Out_Agent_Confirm_RES {
    static void Run(const P_Club_Send_Out_Agent_Confirm_RES& info) {
        LogClub("Cmd_P_Club_Send_Out_Agent_Confirm_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Send_Out_Agent_Confirm_RES"))
            return;
        // Looked up here rather than through StoreClubChips, because an unknown club must also
        // skip the reload below.
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        club->SetClubChips(info.balance, info.balance_seq);
        Reload(PopupType::ClubManageAgent);
    }
};

struct Cmd_P_Club_ClaimBack_Confirm_RES {
    static void Run(const P_Club_ClaimBack_Confirm_RES& info) {
        JQDebug::Log("Cmd_P_Club_ClaimBack_Confirm_RES", "Club Number [{0}] / {1}", info.club_no,
                     ErrorName(info.errCd));
        if (Failed(info.errCd, "Cmd_P_Club_ClaimBack_Confirm_RES"))
            return;
        // The lookup precedes all popup changes: for an unknown club the claim-back popup stays
        // open and no counter is shown.
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        club->SetClubChips(info.balance, info.balance_seq);
        // The order matters for what ends on top: the claim-back popup goes, the counter opens,
        // and the list of failed members, if there is one, comes last and lies over the counter.
        PopupManager::Instance().ClosePopup(PopupType::ClubSendOutAndClaimBack);
        PopupManager::Instance().ShowClubCounterPopup(info.club_no);
        // Code 1 is a partial success. The new club balance has been stored by now, and the names
        // in userlist are those who were not charged.
        if (info.errCd == kSomeDidNotMatch) {
            QStringList members;
            for (const QString& name : info.userlist)
                members << name;
            PopupManager::Instance().ShowClubClaimBackFailPopup(members);
        }
    }
};

struct Cmd_P_Club_ClaimBack_Agent_Confirm_RES {
    static void Run(const P_Club_ClaimBack_Agent_Confirm_RES& info) {
        LogClub("Cmd_P_Club_ClaimBack_Agent_Confirm_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_ClaimBack_Agent_Confirm_RES"))
            return;
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        club->SetClubChips(info.club_chip_balance, info.club_chip_balance_seq);
        // Reloaded after the balance is stored, so the agent management finds the new club chips
        // if it reads the record while it refreshes.
        Reload(PopupType::ClubManageAgent);
    }
};

// Chips were sent to the player, or taken back.
struct Cmd_P_Club_Send_Out_ClaimBack_INFO {
    static void Run(const P_Club_Send_Out_ClaimBack_INFO& info) {
        JQDebug::Log("Cmd_P_Club_Send_Out_ClaimBack_INFO", "[{0}] Club Number[{1}] / Balance[{2}] / Seq[{3}]",
                     static_cast<int>(info.type), info.club_no, info.balance, info.balance_seq);
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        // This is the player's own balance in the club, kept apart from the club's chips that the
        // confirm answers store with SetClubChips. Mixing the two would show a member's chips as
        // the club's.
        club->SetMyChips(info.balance, info.balance_seq);
        if (ClubHomeScreen* home = FindClubHome(info.club_no))
            home->RefreshHome();
        // The host's member list is reached through its own interface and SendMembersReq, unlike
        // the two screens below, which take the general reload.
        if (auto* members = FindClubScreen<ClubMemberListScreen>(PopupType::ClubMemberListAdmin))
            members->SendMembersReq();
        Reload(PopupType::ClubMemberListAgent);
        Reload(PopupType::ClubCounter);
        // With several clients running, the balance is also asked from the server for this club,
        // in addition to the value already stored from this message.
        if (DataManager::isMultiClient)
            NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::vt_chip, info.club_no, true);
    }
};

// --- Rakeback

struct Cmd_P_Club_RakeBackPer_Agent_Edit_RES {
    static void Run(const P_Club_RakeBackPer_Agent_Edit_RES& info) {
        LogClub("Cmd_P_Club_RakeBackPer_Agent_Edit_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_RakeBackPer_Agent_Edit_RES"))
            return;
        AskProfile(info.club_no, info.target_no);
    }
};

// Any refusal names the range the server allows, 1 included.
struct Cmd_P_Club_RakeBackPer_Edit_RES {
    static void Run(const P_Club_RakeBackPer_Edit_RES& info) {
        JQDebug::Log("Cmd_P_Club_RakeBackPer_Edit_RES", "Club Number [{0}] / {1}", info.club_no, ErrorName(info.errCd));
        // A value-initialised code is 0, the success value. Comparing directly instead of calling
        // Failed keeps 1 on the refusal path. With limits of 5 and 40, the message is filled with
        // 5 and 40 and no profile is requested.
        if (info.errCd != _e_lcs_err_t{})
            return Tell(Terms::Format("rake_rate_error", info.rake_back_min, info.rake_back_max));
        AskProfile(info.club_no, info.target_no);
    }
};

struct Cmd_P_Club_RakeBackPer_Edit_Before_RES {
    static void Run(const P_Club_RakeBackPer_Edit_Before_RES& info) {
        LogClub("Cmd_P_Club_RakeBackPer_Edit_Before_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_RakeBackPer_Edit_Before_RES"))
            return;
        // None is just a starting value and never reaches the popup: type 0 becomes Member, 1
        // becomes Agent, and any other number, such as 2, ends the handler without opening an
        // editor. A new type on the server needs its own branch here.
        RakebackType kind = RakebackType::None;
        if (info.type == 0)
            kind = RakebackType::Member;
        else if (info.type == 1)
            kind = RakebackType::Agent;
        else
            return;
        // The profile under the editor shows the old percentage, so it goes with it.
        const auto closeProfiles = [] {
            // Which profile opened the editor is not known here, so all four kinds are closed. The
            // lambda captures nothing and can therefore be called long after this handler has
            // returned.
            for (PopupType profile : {PopupType::ClubMemberProfileBase, PopupType::ClubMemberProfileForMaster,
                                      PopupType::ClubAgentProfileForMaster, PopupType::ClubAgentProfileForManager})
                PopupManager::Instance().ClosePopup(profile);
        };
        // The limits come from this answer and not from the club's record, so the editor works
        // with the range the server gave for this very member.
        PopupManager::Instance().ShowClubRakebackEditPopup(kind, info.club_no, info.rake_rate, info.rake_back_min,
                                                           info.rake_back_max, info.target_user_no, closeProfiles);
    }
};

struct Cmd_P_Club_Edit_BasicRakeBack_RES {
    static void Run(const P_Club_Edit_BasicRakeBack_RES& info) {
        LogClub("Cmd_P_Club_Edit_BasicRakeBack_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Edit_BasicRakeBack_RES"))
            return;
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        // The three values are replaced together, since the basic percentage is meaningful only
        // within the limits that came with it.
        club->minRakeback = info.min_rake_back;
        club->maxRakeback = info.max_rake_back;
        club->basicRakeback = info.rake_back;
        // Both popups are closed before the edit view is requested again, so neither is left
        // showing the old percentages while the answer is on its way.
        PopupManager::Instance().ClosePopup(PopupType::ClubRakebackEdit);
        PopupManager::Instance().ClosePopup(PopupType::Club_Edit);
        NetworkManager::Instance().lcs_club_P_Club_Edit_View_REQ(info.club_no);
    }
};

struct Cmd_P_Club_RakeBack_Member_Total_RES {
    static void Run(const P_Club_RakeBack_Member_Total_RES& info) {
        LogClub("Cmd_P_Club_RakeBack_Member_Total_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_RakeBack_Member_Total_RES"))
            return;
        // On a refusal nothing is emitted, so the listeners keep the totals they already had.
        EmitAnswer(stringSignalGetClubRakebackMemberTotalInfo, info);
    }
};

struct Cmd_P_Club_RakeBack_Member_List_RES {
    static void Run(const P_Club_RakeBack_Member_List_RES& info) {
        LogClub("Cmd_P_Club_RakeBack_Member_List_RES", info.club_no);
        // Unlike the totals, the list is passed on without an error test, so whoever listens has
        // to deal with a refusal itself.
        EmitAnswer(stringSignalGetClubRakebackMemberListInfo, info);
    }
};

// Whether or not the payment went through, the popup shows what is owed now.
struct Cmd_P_Club_RakeBack_RES {
    static void Run(const P_Club_RakeBack_RES& info) {
        JQDebug::Log("Cmd_P_Club_RakeBack_RES", "Club Number [{0}] / {1}", info.club_no, ErrorName(info.errCd));
        // The result is ignored on purpose of the flow: a refusal is reported, and the handler
        // still goes on to store the balance and reload.
        GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_RakeBack_RES");
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        // Stored before the reload, so the popup is not refreshed against the old club balance.
        club->SetClubChips(info.balance, info.balance_seq);
        // An agent pays from his own agent chips, which this answer does not carry: unasked, his popup and his home
        // would go on showing what he held before he paid.
        if (club->memberType == ClubMemberType::Agent)
            NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::vt_chip, info.club_no, true);
        ReloadRakeback();
    }
};

struct Cmd_P_Club_RakeBack_Agent_Total_RES {
    static void Run(const P_Club_RakeBack_Agent_Total_RES& info) {
        LogClub("Cmd_P_Club_RakeBack_Agent_Total_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_RakeBack_Agent_Total_RES"))
            return;
        EmitAnswer(stringSignalGetClubRakebackAgentTotalInfo, info);
    }
};

struct Cmd_P_Club_RakeBack_Agent_List_RES {
    static void Run(const P_Club_RakeBack_Agent_List_RES& info) {
        LogClub("Cmd_P_Club_RakeBack_Agent_List_RES", info.club_no);
        EmitAnswer(stringSignalGetClubRakebackAgentListInfo, info);
    }
};

struct Cmd_P_Club_RakeBack_Agent_RES {
    static void Run(const P_Club_RakeBack_Agent_RES& info) {
        LogClub("Cmd_P_Club_RakeBack_Agent_RES", info.club_no);
        // A refused payment reloads the list too, as a member payment's answer does: the popup keeps its rows until
        // the answer, and ends on what the server says is owed either way.
        if (Failed(info.errCd, "Cmd_P_Club_RakeBack_Agent_RES"))
            return ReloadRakeback();
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        // Reached on success alone; a refused agent payment has returned above and leaves the
        // stored club balance as it was, which differs from the member payment's handler.
        club->SetClubChips(info.balance, info.balance_seq);
        ReloadRakeback();
    }
};

// --- Jewels into club chips

struct Cmd_P_Club_Jewel_Exchange_Before_RES {
    static void Run(const P_Club_Jewel_Exchange_Before_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Club_Jewel_Exchange_Before_RES"))
            return;
        JQDebug::Log("Cmd_P_Club_Jewel_Exchange_Before_RES", "Club Number [{0}] / Exchange Rate [{1}]", info.club_no,
                     info.per);
        // Remembered before the popup opens, so the shared rate and the one handed to the popup
        // agree from the start.
        ClubManager::Instance().chipExchangeRate = info.per;
        PopupManager::Instance().ShowClubExchangeChipPopup(
            info.club_no, AccountManager::Instance().GetCurrency(_e_currency::jewel), info.per);
    }
};

struct Cmd_P_Club_Exchange_Jewel_Chip_RES {
    static void Run(const P_Club_Exchange_Jewel_Chip_RES& info) {
        JQDebug::Log("Cmd_P_Club_Exchange_Jewel_Chip_RES",
                     "Result[{0}] / Exchange Rate[{1}] / Used Gold[{2}] / Get Chip[{3}]", ErrorName(info.errCd),
                     info.jewel_per, info.jewel, info.chip);
        if (Failed(info.errCd, "Cmd_P_Club_Exchange_Jewel_Chip_RES"))
            return;
        // Nothing was bought, so no balance is touched. If the popup showed 100 and jewel_per now
        // says 120, an open popup is set to 120, the shared rate becomes 120, and the player is
        // told. The popup stays open, so he can decide again at the new rate.
        if (info.errCd == kRateChanged) {
            if (auto* exchange = FindClubScreen<ClubExchangeScreen>(PopupType::ClubExchangeChip))
                exchange->SetExchangeRate(info.jewel_per);
            ClubManager::Instance().chipExchangeRate = info.jewel_per;
            return Tell(Terms::Get("common_exchange_txt"));
        }
        // This has to be tested before the success part below, which would otherwise close the
        // popup and store balances for an exchange that did not take place.
        if (info.errCd == kNothingDone)
            return;

        PopupManager::Instance().ClosePopup(PopupType::ClubExchangeChip);
        // Jewels belong to the account and not to the club, so they are stored before the club is
        // looked up and are kept even when the club is unknown.
        AccountManager::Instance().SetCurrency(_e_currency::jewel, info.jewel_balance, info.jewel_seq);
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (!club)
            return;
        club->SetClubChips(info.club_chip_balance, info.club_chip_seq);
        // Emitted after both balances are stored, so a listener that reads them gets the new
        // amounts.
        SignalManager::Emit(stringSignalUpdateGold);
        if (ClubHomeScreen* home = FindClubHostHome(info.club_no))
            home->RefreshHome();
        Reload(PopupType::ClubCounter);
    }
};

// --- Statistics and export

// A failed answer shows its error, and the detail keeps what it showed rather than zeros.
struct Cmd_P_Club_Data_Total_RES {
    static void Run(const P_Club_Data_Total_RES& info) {
        LogClub("Cmd_P_Club_Data_Total_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Data_Total_RES"))
            return;
        // The totals go straight to the open detail and are not kept elsewhere; if it has been
        // closed meanwhile, the answer is dropped.
        if (auto* detail = FindClubScreen<ClubDetailScreen>(PopupType::ClubDetail))
            detail->SetData(info);
    }
};

struct Cmd_P_Club_Export_Step1_RES {
    static void Run(const P_Club_Export_Step1_RES& info) {
        JQDebug::Log("Cmd_P_Club_Export_Step1_RES", "{0} / Club Number [{1}] / Export [{2}] / Jewels [{3}] / Seq [{4}]",
                     ErrorName(info.errCd), info.club_no, info.export_num, info.jewel_balance, info.jewel_seq);
        if (Failed(info.errCd, "Cmd_P_Club_Export_Step1_RES"))
            return;
        AccountManager::Instance().SetCurrency(_e_currency::jewel, info.jewel_balance, info.jewel_seq);
        // The jewels are spent: the export is mailed even if its popup was closed meanwhile.
        SendDataExportRequestEmail(info.club_no, info.export_num);
        // Sent after SetCurrency above, so that a display reading the account on this signal shows
        // the jewels left after the export.
        SignalManager::Emit(stringSignalUpdateGold);
    }
};

// --- A club table's settings

struct Cmd_P_Club_Data_INFO {
    static void Run(const P_Club_Data_INFO& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Data_INFO",
                     "Club No [{0}] My Club No [{1}] AutoStartPlayer [{2}] isStarted [{3}] remainTime [{4}]",
                     info.clubNo, info.my_club_no, info.autoStartPlayerCount, info.isStarted, info.expireTime);
        // The shared pointer is held for the whole handler, so the table cannot be destroyed while
        // its fields are being written. A message for a table that is no longer open is dropped.
        const std::shared_ptr<TableInfo> table = FindOpenTable(gcKey).table;
        if (!table)
            return;
        ApplyClubTableData(*table, info);
    }
};

} // namespace

// Stands outside the unnamed namespace so that other code can apply the same settings to a table
// it already holds. It overwrites the fields in place and neither locks nor notifies anyone.
void ApplyClubTableData(TableInfo& table, const P_Club_Data_INFO& info) {
    table.unionNumber = info.union_no;
    table.clubNumber = info.clubNo;
    table.myClubNumber = info.my_club_no;
    table.autoStartPlayerCount = info.autoStartPlayerCount;
    table.isClubGameStarted = info.isStarted;
    table.ratholingTime = info.ratholingTime;
    table.isAuthorizedBuyin = info.isAuthorizedBuyin;
    table.autoExtensionRemainCnt = info.autoExtensionRemainCnt;
    table.autoCopyRemainCnt = info.autoCopyRemainCnt;
    table.isGPSRestriction = info.isGPSRestriction;
    table.isIPRestriction = info.isIPRestriction;
    table.callTime = info.callTime;
    // tournamentIndex is not part of this message, so it must be set on the table before this
    // call. With 0 the table plays for club chips; with 7, or any other number but 0, it counts as
    // a tournament.
    table.moneyType =
        table.tournamentIndex != 0 ? DataManager::MoneyType::Tournament : DataManager::MoneyType::Club_Chip;
    // An end time is taken over when the game has started and the server sent one. In the other
    // cases the field keeps its earlier value: a started game with expireTime 0 does not get a
    // date made from zero.
    if (info.isStarted && info.expireTime != 0)
        table.clubGameExpireTime = GlobalFunction::ToLocalTime(info.expireTime);
}

// Links each answer to its handler and to what happens to the overlay. A handler without a row
// here is not reached through this table, so a new one needs both.
void RegisterClubAdminRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_Applicants_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Agent_Applicants_Approve_RES::Run, OverlayRule::Hide);
    // Rejection shares its message type with approval, so the type alone cannot tell the two
    // apart; AddAt names the command explicitly.
    rows.AddAt(lcs_club::Club_Applicants_Reject_RES, Cmd_P_Club_Agent_Applicants_Reject_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Agent_Detail_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Agent_GrantCredit_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Agent_Members_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Manage_Agent_DownLine_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Edit_Agent_DownLine_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Del_Member_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Role_Edit_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Memo_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Counter_Main_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Counter_Send_Out_RES::Run, OverlayRule::Hide);
    // The same case as the rejection: claiming back reuses the message type of sending out and
    // needs its command named. Without that the answer could not be told from a send-out and would
    // open the wrong kind of transfer.
    rows.AddAt(lcs_club::Club_Counter_Claim_Back_RES, Cmd_P_Club_Counter_ClaimBack_RES::Run,
               OverlayRule::HideAfterHalfSecond);
    rows.Add(Cmd_P_Club_Send_Out_Confirm_RES::Run, OverlayRule::HideAfterHalfSecond);
    rows.Add(Cmd_P_Club_Send_Out_Agent_Confirm_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_ClaimBack_Confirm_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_ClaimBack_Agent_Confirm_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Send_Out_ClaimBack_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBackPer_Agent_Edit_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBackPer_Edit_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBackPer_Edit_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Edit_BasicRakeBack_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBack_Member_Total_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBack_Member_List_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBack_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBack_Agent_Total_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBack_Agent_List_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_RakeBack_Agent_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Jewel_Exchange_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Exchange_Jewel_Chip_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Data_Total_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Export_Step1_RES::Run, OverlayRule::Hide);
    // The one row here that leaves the overlay alone. Its handler writes settings into an open
    // table and neither opens, closes nor reloads a club screen.
    rows.Add(Cmd_P_Club_Data_INFO::Run, OverlayRule::Keep);
}
