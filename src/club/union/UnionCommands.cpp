// The login server's answers about a club's union: creating and joining one, its menu, members and applicants, the
// right to create union tables, leaving, disbanding, and the check before a host creates a game.

#include "club/union/UnionCommands.h"

#include "boot/views/GameUIManager.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "lobby/shell/LobbyController.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubMessages.h"
#include "protocol/club/ClubUnionMessages.h"

namespace {

// Returns what ShowError reports, and the handlers take true as the sign to stop. Codes that a
// handler words in its own way, such as union_overlap_name or union_join_no_game, are tested
// before this call, so the general error does not appear on top of the special one.
// DecideApplicant does the opposite and lets one code go on after the call.
bool Failed(_e_lcs_err_t code, const char* command) {
    return GlobalFunction::ShowError(code, command);
}

void LogClub(const char* command, int32_t clubNumber) {
    JQDebug::Log(command, "Club Number [{0}]", clubNumber);
}

// A box with no callback: nothing waits for the player's answer, so the calling handler is
// finished once it is shown.
void Tell(const QString& message, const QString& title = {}) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, message, title);
}

// Runs onYes for Yes alone; with another answer it is dropped and nothing is sent. The function is
// moved into the box's handler and has to own what it uses.
void Ask(const QString& message, std::function<void()> onYes, const QString& title = {}) {
    PopupManager::Instance().ShowMessageBox(
        E_MESSAGEBOX_TYPE::YESNO,
        [onYes = std::move(onYes)](E_BUTTON_TYPE answer) {
            if (answer == E_BUTTON_TYPE::Yes)
                onYes();
        },
        message, title);
}

// Both badges are drawn from club.unionReq, so the count must be brought up to date before this
// call. With 2 waiting clubs the menu gets the number 2 and the home only a lit icon; with 0 the
// home's icon goes out. The menu is looked up by popup type and the home by club number, and
// either may be closed.
void ShowUnionBadges(const ClubInfo& club) {
    if (auto* menu = FindClubScreen<UnionMenuScreen>(PopupType::UnionMenu))
        menu->ShowNewMemberNotificationIcon(club.unionReq);
    if (ClubHomeScreen* home = FindClubHostHome(club.number))
        home->ShowUnionIcon(club.unionReq > 0);
}

// --- Creating and joining

struct Cmd_P_Club_New_Union_Before_RES {
    // Nothing is created at this point. A good answer leads to a question, and only the Yes to it
    // sends the request that Cmd_P_Club_New_Union_RES answers.
    static void Run(const P_Club_New_Union_Before_RES& info) {
        JQDebug::Log("Cmd_P_Club_New_Union_Before_RES", "Club Number [{0}] / Union [{1}]", info.club_no,
                     QString(info.uinon_name));
        // The name clash is written into the open popup, and the early return leaves that popup
        // open so that another name can be typed.
        if (info.errCd == _e_lcs_err_t::union_overlap_name) {
            if (auto* popup = FindClubScreen<UnionCreateJoinScreen>(PopupType::UnionCreateJoin))
                popup->ShowErrorMsg(Terms::Get("-8045"), true);
            return;
        }
        if (Failed(info.errCd, "Cmd_P_Club_New_Union_Before_RES"))
            return;
        // The number and the name are copied out of the answer because the lambda runs when the
        // player presses a button, after this handler has returned and its reference may have gone
        // stale.
        const int32_t clubNumber = info.club_no;
        const QString name = info.uinon_name;
        Ask(Terms::Get("union_create_result"), [clubNumber, name] {
            NetworkManager::Instance().lcs_club_P_Club_New_Union_REQ(clubNumber, name);
            // The popup closes only after a Yes. A No leaves it open with the question gone, and
            // the player can go on from there.
            PopupManager::Instance().ClosePopup(PopupType::UnionCreateJoin);
        });
    }
};

// The union push that follows says the rest.
struct Cmd_P_Club_New_Union_RES {
    static void Run(const P_Club_New_Union_RES& info) {
        JQDebug::Log("Cmd_P_Club_New_Union_RES", "Club Number [{0}] / Union [{1}] [{2}]", info.club_no, info.union_no,
                     info.uinon_id);
        // The result is ignored on purpose: no step follows, so the call is made only for the
        // error it shows.
        Failed(info.errCd, "Cmd_P_Club_New_Union_RES");
    }
};

struct Cmd_P_Club_Join_Union_Before_RES {
    // The same two-step course as creating: this answer only leads to a question, and the
    // application is sent from its Yes.
    static void Run(const P_Club_Join_Union_Before_RES& info) {
        JQDebug::Log("Cmd_P_Club_Join_Union_Before_RES", "Club Number [{0}] / Union [{1}]", info.club_no,
                     info.uinon_id);
        // Picks the text for the two codes that belong beside the input field. For example,
        // union_have_none gives "union_join_input_error", while a code that is neither of the two
        // gives nullptr and falls through to Failed. The trailing underscore is needed because
        // inline is a C++ keyword.
        const char* inline_ = info.errCd == _e_lcs_err_t::union_have_none        ? "union_join_input_error"
                              : info.errCd == _e_lcs_err_t::unoin_be_Application ? "-8408"
                                                                                 : nullptr;
        if (inline_) {
            // Joining passes false where creating passes true, which tells the shared popup which
            // of its two uses the error belongs to.
            if (auto* popup = FindClubScreen<UnionCreateJoinScreen>(PopupType::UnionCreateJoin))
                popup->ShowErrorMsg(Terms::Get(inline_), false);
            return;
        }
        if (Failed(info.errCd, "Cmd_P_Club_Join_Union_Before_RES"))
            return;
        const int32_t clubNumber = info.club_no;
        const QString unionId = info.uinon_id;
        // The Yes sends the application first and then closes the popup, using the copied id and
        // not the popup's field.
        Ask(Terms::Get("union_join_result_main"), [clubNumber, unionId] {
            NetworkManager::Instance().lcs_club_P_Club_Join_Union_REQ(clubNumber, unionId);
            PopupManager::Instance().ClosePopup(PopupType::UnionCreateJoin);
        });
    }
};

struct Cmd_P_Club_Join_Union_RES {
    // Only tells the player the union's name. The club's unionNumber is not touched here, so code
    // that tests it sees no membership because of this answer.
    static void Run(const P_Club_Join_Union_RES& info) {
        JQDebug::Log("Cmd_P_Club_Join_Union_RES", "Club Number [{0}] / Union [{1}]", info.club_no, info.uinon_id);
        if (Failed(info.errCd, "Cmd_P_Club_Join_Union_RES"))
            return;
        Tell(Terms::Format("union_join_result_unionname", QString(info.uinon_name)));
    }
};

// The club's union changed: it was created, joined, removed, left or disbanded.
struct Cmd_P_Club_Union_INFO {
    static void Run(const P_Club_Union_INFO& info) {
        LogClub("Cmd_P_Club_Union_INFO", info.club_no);
        // The push names no union: the notices of a removal, a departure and a disbanding are given no name, and as
        // their texts put the name last, each ends at its full stop.
        QString message;
        // A type outside these five leaves the message empty. The balance, the closing of the
        // club's popups and the page change below still happen then, and only the box is left out.
        switch (info.info_type) {
        case _e_union_info_type::new_union: message = Terms::Get("union_created_flash"); break;
        case _e_union_info_type::join_union: message = Terms::Get("union_join_flash"); break;
        case _e_union_info_type::remove_union: message = Terms::Format("club_send_noti_3007", QString()); break;
        case _e_union_info_type::leave_union: message = Terms::Format("club_send_noti_3003", QString()); break;
        case _e_union_info_type::disband_union: message = Terms::Format("club_send_noti_3010", QString()); break;
        default: break;
        }
        // Removes the blank that the empty name can leave at the end of the text. It also makes
        // the isEmpty test below treat a text of blanks alone as no message.
        message = message.trimmed();
        // Asked for whatever the kind of change, for this club's chips alone.
        NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::vt_chip, info.club_no, true);
        PopupManager::Instance().CloseClubLobbyPopup(info.club_no);
        // There may be no lobby screen at the moment of the push; the page change is then skipped
        // and the message is still shown.
        if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI())
            lobby->GotoClub();
        // The box comes last, so that closing the club's popups and changing the page are over
        // before it opens.
        if (!message.isEmpty())
            Tell(message);
    }
};

// --- The union menu and its members

struct Cmd_P_Club_Union_Info_RES {
    // Stores the fresh count first, then opens the menu with the whole answer, then sets the
    // home's icon. The count kept here is the one DecideApplicant later counts down from.
    static void Run(const P_Club_Union_Info_RES& info) {
        JQDebug::Log("Cmd_P_Club_Union_Info_RES", "Club Number [{0}] / Union [{1}] [{2}]", info.club_no, info.union_no,
                     info.union_id);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Info_RES"))
            return;
        // The decision answers lower the club's count of waiting clubs and show the badges from it: left at what the
        // home was opened with, the badges would go out after one decision while clubs that applied since still wait.
        if (ClubInfo* club = ClubManager::Instance().GetClub(info.club_no))
            club->unionReq = info.union_req;
        PopupManager::Instance().ShowUnionMenuPopup(info.club_no, info);
        // Takes the count from the answer and not from ClubInfo, so the icon is right even when
        // GetClub finds no such club.
        if (ClubHomeScreen* home = FindClubHostHome(info.club_no))
            home->ShowUnionIcon(info.union_req > 0);
    }
};

struct Cmd_P_Club_Union_Member_RES {
    static void Run(const P_Club_Union_Member_RES& info) {
        LogClub("Cmd_P_Club_Union_Member_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Member_RES"))
            return;
        // The list is not kept here; it goes out whole to whoever listens. The applicants' list
        // travels under the same "info_res" key, so only the signal's name tells the two apart. A
        // listener has to look the answer up under exactly this key.
        SignalManager::Emit(stringSignalGetUnionMemberListInfo, {{"info_res", info}});
    }
};

struct Cmd_P_Club_Union_Applicant_RES {
    // Also the way the list is refreshed: DecideApplicant asks for it again after each decision
    // that goes through, and the new list arrives here.
    static void Run(const P_Club_Union_Applicant_RES& info) {
        LogClub("Cmd_P_Club_Union_Applicant_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Applicant_RES"))
            return;
        SignalManager::Emit(stringSignalGetUnionApplicantsListInfo, {{"info_res", info}});
    }
};

struct Cmd_P_Club_Union_Member_Detail_RES {
    static void Run(const P_Club_Union_Member_Detail_RES& info) {
        JQDebug::Log("Cmd_P_Club_Union_Member_Detail_RES", "Club Number [{0}] / Target [{1}]", info.club_no,
                     info.target_club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Member_Detail_RES"))
            return;
        // Cmd_P_Club_Union_Auth_CreateTable_RES later looks for this popup by its type to set the
        // switches.
        PopupManager::Instance().ShowUnionClubDetailPopup(info.club_no, info);
    }
};

// An applicant who withdrew still leaves the list, and the count falls all the same.
template <class Answer>
void DecideApplicant(const Answer& info, const char* command) {
    // Shared by approval and rejection. The answer type must offer errCd, club_no and
    // target_club_no, which is all that is read from it.
    JQDebug::Log(command, "Club Number [{0}] / Target [{1}]", info.club_no, info.target_club_no);
    // Failed stands first, so ShowError is called for a withdrawn application too. The second test
    // then lets that one code go on to the refresh, while other failures stop here with list and
    // count as they were.
    if (Failed(info.errCd, command) && info.errCd != _e_lcs_err_t::union_calcel_join)
        return;
    // Sent before the club is looked up, so the list is asked for again even when ClubManager does
    // not hold the club.
    NetworkManager::Instance().lcs_club_P_Club_Union_Applicant_REQ(info.club_no);
    ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
    if (!club)
        return;
    // The club list may have brought the count down already.
    club->unionReq = std::max(0, club->unionReq - 1);
    // Must follow the subtraction, since the badges read the stored count. With 3 waiting it
    // becomes 2 and the home's icon stays lit; with 1 it becomes 0 and the icon goes out; with 0
    // the max keeps it at 0 and not at -1.
    ShowUnionBadges(*club);
}

struct Cmd_P_Club_Union_Applicant_Approve_RES {
    static void Run(const P_Club_Union_Applicant_Approve_RES& info) {
        // Approval has the same effect here as rejection: one waiting club fewer. The member list
        // is not asked for again.
        DecideApplicant(info, "Cmd_P_Club_Union_Applicant_Approve_RES");
    }
};

struct Cmd_P_Club_Union_Applicant_Reject_RES {
    static void Run(const P_Club_Union_Applicant_Reject_RES& info) {
        DecideApplicant(info, "Cmd_P_Club_Union_Applicant_Reject_RES");
    }
};

// A refused change is said; refused or not, the answer carries the right that holds, and the switches show it.
struct Cmd_P_Club_Union_Auth_CreateTable_RES {
    static void Run(const P_Club_Union_Auth_CreateTable_RES& info) {
        JQDebug::Log("Cmd_P_Club_Union_Auth_CreateTable_RES", "Club Number [{0}] / Target [{1}] / Union All [{2}]",
                     info.club_no, info.target_club_no, info.unionall);
        // There is deliberately no return on failure, because the switches must be put back to the
        // right that holds when a change was refused.
        Failed(info.errCd, "Cmd_P_Club_Union_Auth_CreateTable_RES");
        // The right is not stored in ClubInfo. If the detail popup has been closed meanwhile,
        // there is nothing to update. Only the value 1 turns the switch on.
        if (auto* detail = FindClubScreen<UnionClubDetailScreen>(PopupType::UnionClubDetail))
            detail->SetCreateTableToggle(info.unionall == 1);
    }
};

struct Cmd_P_Club_Union_RemoveClub_RES {
    static void Run(const P_Club_Union_RemoveClub_RES& info) {
        JQDebug::Log("Cmd_P_Club_Union_RemoveClub_RES", "Club Number [{0}] / Target [{1}]", info.club_no,
                     info.target_club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_RemoveClub_RES"))
            return;
        // The removed club is not cut from a local list. The whole member list is fetched again
        // and reaches the screen through Cmd_P_Club_Union_Member_RES and its signal.
        NetworkManager::Instance().lcs_club_P_Club_Union_Member_REQ(info.club_no);
    }
};

struct Cmd_P_Club_Union_LeaveClub_RES {
    static void Run(const P_Club_Union_LeaveClub_RES& info) {
        LogClub("Cmd_P_Club_Union_LeaveClub_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_LeaveClub_RES"))
            return;
        if (ClubInfo* club = ClubManager::Instance().GetClub(info.club_no)) {
            // A unionNumber of 0 means the club is in no union, and
            // Cmd_P_Club_Union_CreateGame_RES relies on that to offer club games only.
            club->unionNumber = 0;
            club->unionMaster = false;
            // Called after both fields are reset, so that the pages are drawn from the new state.
            RefreshClubPages();
        }
        // Stands outside the test for the club, so the club's popups close even when the club is
        // no longer in ClubManager.
        PopupManager::Instance().CloseClubLobbyPopup(info.club_no);
    }
};

struct Cmd_P_Club_Union_Join_Cancel_RES {
    // Answers the request that OfferWithdrawal sends. It only shows a notice and changes nothing
    // in ClubInfo.
    static void Run(const P_Club_Union_Join_Cancel_RES& info) {
        LogClub("Cmd_P_Club_Union_Join_Cancel_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Join_Cancel_RES"))
            return;
        Tell(Terms::Get("union_join_cancel_txt"));
    }
};

// --- Disbanding, in two steps: a question, then the union's id typed out

struct Cmd_P_Club_Union_Disband_Step1_RES {
    // A Yes to the question opens the input popup, and confirming that popup sends the second
    // request. Leaving at either point sends nothing, so the union stays as it is.
    static void Run(const P_Club_Union_Disband_Step1_RES& info) {
        LogClub("Cmd_P_Club_Union_Disband_Step1_RES", info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Disband_Step1_RES"))
            return;
        const int32_t clubNumber = info.club_no;
        Ask(Terms::Get("club_disband_confrim_msg"), [clubNumber] {
            // The club number is captured again by value, because this lambda is handed on to the
            // input popup and can run after the question's own lambda is gone.
            const auto confirm = [clubNumber](const QString& unionId) {
                NetworkManager::Instance().lcs_club_Club_Union_Disband_Step2_REQ(clubNumber, unionId);
            };
            // Nothing here compares the typed text with the club's union id. It is sent as typed,
            // and a refusal comes back as the error code of the second step.
            PopupManager::Instance().ShowInputDescriptionPopup(
                Terms::Get("union_menu_disband"), Terms::Get("union_join_input_txt"), {}, Terms::Get("union_id"),
                Terms::Get("common_confirm"), confirm, InputContentType::Standard, InputEnableCondition::Length, 4);
        });
    }
};

struct Cmd_P_Club_Union_Disband_Step2_RES {
    static void Run(const P_Club_Union_Disband_Step2_RES& info) {
        JQDebug::Log("Cmd_P_Club_Union_Disband_Step2_RES", "Club Number [{0}] / Union [{1}]", info.club_no,
                     info.union_id);
        if (Failed(info.errCd, "Cmd_P_Club_Union_Disband_Step2_RES"))
            return;
        // Clears all that ClubInfo holds about the union in this file's handlers. The waiting
        // count goes too, since a union that no longer exists has no applicants, and a count left
        // over would keep the badges lit.
        if (ClubInfo* club = ClubManager::Instance().GetClub(info.club_no)) {
            club->unionNumber = 0;
            club->unionMaster = false;
            club->unionReq = 0;
        }
        PopupManager::Instance().CloseClubLobbyPopup(info.club_no);
    }
};

// --- The check before a host creates a game

void OfferWithdrawal(int32_t clubNumber) {
    // Two boxes must both be answered with Yes before the withdrawal is sent. The first says why
    // no game can be created and offers the withdrawal, and the second asks for confirmation. Any
    // other answer to either leaves the application pending.
    const auto withdraw = [clubNumber](E_BUTTON_TYPE answer) {
        if (answer != E_BUTTON_TYPE::Yes)
            return;
        Ask(
            Terms::Get("union_join_cancel_txt"),
            [clubNumber] { NetworkManager::Instance().lcs_club_Club_Union_Join_Cancel_REQ(clubNumber); },
            Terms::Get("union_join_retract_title"));
    };
    // The withdrawal runs on the Yes answer, so the label for withdrawing and the plain OK label
    // must keep their order; swapped, the button for dismissing the box would lead on to the
    // withdrawal.
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::CONFIRMCANCEL, withdraw,
                                            Terms::Get("union_join_game_error"), Terms::Get("club_btn_Notice"),
                                            Terms::Get("union_join_retract_title"), Terms::Get("common_ok"));
}

struct Cmd_P_Club_Union_CreateGame_RES {
    static void Run(const P_Club_Union_CreateGame_RES& info) {
        JQDebug::Log("Cmd_P_Club_Union_CreateGame_RES", "Club Number [{0}] / Break [{1}] [{2}]", info.club_no,
                     info.break_time_start_time, info.break_time_interval_time);
        ClubManager& clubs = ClubManager::Instance();
        // Stored before the error code is looked at, so a refused answer replaces them too.
        // ClubManager has a single pair, not one for each club, so the values are those of the
        // last club that was checked.
        clubs.breakTimeStart = info.break_time_start_time;
        clubs.breakTimeInterval = info.break_time_interval_time;
        // A club whose application to a union is pending may create nothing until it withdraws.
        if (info.errCd == _e_lcs_err_t::union_join_no_game)
            return OfferWithdrawal(info.club_no);
        if (Failed(info.errCd, "Cmd_P_Club_Union_CreateGame_RES"))
            return;
        // Looked up only after the errors are dealt with. A club that is not found ends the
        // handler here, with neither a creation screen nor the tutorial.
        const ClubInfo* club = clubs.GetClub(info.club_no);
        if (!club)
            return;
        // Both conditions are needed for the union's choice. A club with unionNumber 7 and code 1
        // gets it from its home screen. A unionNumber of 0, or another code that passed Failed,
        // opens the popup for club games only.
        if (club->unionNumber != 0 && info.errCd == _e_lcs_err_t{1}) {
            if (ClubHomeScreen* home = FindClubHostHome(info.club_no))
                home->ShowCreateUnionClubGame(true);
        } else {
            PopupManager::Instance().ShowClubHomeGameCreatePopup(ClubGameCreateType::ClubOnly, info.club_no);
        }
        // Comes after either branch, once the creation screen has been asked for, so that the
        // tutorial opens later than what it goes with.
        PopupManager::Instance().ShowTutorialPopup(TutorialType::ClubDetail, 5);
    }
};

} // namespace

// The handlers are local to this source file, so a new one does nothing until it has a row here.
// The message type is not named in a row, as it is part of the signature of Run. Every row uses
// OverlayRule::Hide, and the handlers leave the overlay alone.
void RegisterUnionRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_New_Union_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_New_Union_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Join_Union_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Join_Union_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Info_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Member_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Applicant_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Member_Detail_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Applicant_Approve_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Applicant_Reject_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Auth_CreateTable_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_RemoveClub_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_LeaveClub_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Join_Cancel_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Disband_Step1_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_Disband_Step2_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Union_CreateGame_RES::Run, OverlayRule::Hide);
}
