// The login server's answers about the player's clubs as such: the list, a club's main view (which opens its home),
// creating, joining, applying, editing, leaving and disbanding, a block, a member's profile and two chip queries.

#include "club/core/ClubListCommands.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/device/TrackingManager.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubMessages.h"

namespace {

constexpr _e_lcs_err_t kDone{0};
// This and the next constant are both 1: the number has a meaning of its own in each answer, so
// compare each constant only in the handler it belongs to.
constexpr _e_lcs_err_t kCreateCosts{1};       // creation: a further club costs jewels
constexpr _e_lcs_err_t kJoinByApplication{1}; // joining: the club takes applications

// True ends the calling handler. False does not yet mean done: a handler with several good
// outcomes still compares the code with kDone and the constants above.
bool Failed(_e_lcs_err_t code, const char* command) {
    return GlobalFunction::ShowError(code, command);
}

void Tell(const QString& message) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, message);
}

void AskClubList() {
    NetworkManager::Instance().lcs_club_P_Club_Lobby_List_REQ();
}

// The desktop lobby gives its table windows the clubs as they now are.
void RelayClubs() {
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->MirrorClubs();
}

// Does nothing when no home of this club is found, so callers need not know whether one is open.
void RefreshHome(int32_t clubNumber) {
    if (ClubHomeScreen* home = FindClubHome(clubNumber))
        home->RefreshHome();
}

// The registry is updated before the pages refresh, so they can draw from the new list. RelayClubs
// is not needed here because UpdateList mirrors the clubs to the desktop itself; AddClub and
// RemoveClub do not, so their callers relay.
void ApplyClubList(const std::vector<_s_club_lobby_data>& list) {
    ClubManager::Instance().UpdateList(list);
    RefreshClubPages();
}

struct Cmd_P_Club_Lobby_List_RES {
    static void Run(const P_Club_Lobby_List_RES& info) {
        JQDebug::Log("Cmd_P_Club_Lobby_List_RES", "[{0}]", info.list.size());
        ApplyClubList(info.list);
    }
};

struct Cmd_P_Club_Lobby_List_INFO {
    static void Run(const P_Club_Lobby_List_INFO& info) { ApplyClubList(info.list); }
};

// --- A club's home

struct Cmd_P_Club_Main_View_RES {
    static void Run(const P_Club_Main_View_RES& info) {
        const _s_club_user_info& view = info.main_view_data;
        const int32_t clubNumber = view.club_data.club_no;
        JQDebug::Log("Cmd_P_Club_Main_View_RES", "Club Number [{0}] / {1}", clubNumber, ErrorName(info.errCd));
        PopupManager& popups = PopupManager::Instance();
        // The home closes before the code is judged. A block or an error therefore leaves no old
        // home open, and success opens a new one for the role this answer names.
        popups.CloseClubLobbyPopup(clubNumber);
        if (info.errCd == _e_lcs_err_t::club_block) {
            popups.CloseClubLobbyPopup(clubNumber);
            return Tell(Terms::Get("club_block_main"));
        }
        if (Failed(info.errCd, "Cmd_P_Club_Main_View_RES"))
            return;

        ClubManager& clubs = ClubManager::Instance();
        clubs.myClubNumber = clubNumber;
        // Without a record there is nothing to fill and no home opens, although the number above
        // has already become the current club.
        ClubInfo* club = clubs.GetClub(clubNumber);
        if (!club)
            return;
        const _s_club_info& data = view.club_data;
        club->id = data.club_id;
        // The role has to be stored before ShowClubLobbyPopup below, which is handed memberType. A
        // letter that names no role leaves the one from the club list in force.
        club->SetMemberType(view.level);
        // The three balances pass the sequence check one by one, so a view that arrives late
        // cannot undo a newer amount. With sequence 12 held for the player's chips, a view
        // carrying 11 leaves them alone while its club chips may still be taken.
        club->SetClubChips(view.club_chip, view.club_chip_seq);
        club->SetMyChips(view.my_chip, view.my_chip_seq);
        club->SetAgentChips(view.agent_chip, view.agent_chip_seq);
        club->country = data.club_location;
        club->notice = data.club_notice;
        club->unreadNotificationCount = view.post_cnt;
        club->image1 = data.club_image_1;
        club->image2 = data.club_image_2;
        club->applyJoinOnOff = data.applyjoinOnOff;
        club->unionNumber = view.union_no;
        club->unionMaster = view.union_master == 1;
        club->unionReq = view.union_req;
        popups.ShowClubLobbyPopup(clubNumber, club->memberType);
        // The detail screen may be open besides the home. Its mark is refreshed last, when the
        // unread count is already stored.
        if (auto* detail = FindClubScreen<ClubDetailScreen>(PopupType::ClubDetail))
            detail->RefreshNotificationMark(clubNumber);
    }
};

// --- Creating, joining, applying

ClubInfo CreatedClub(const _s_club_info& data) {
    // Builds a record from the creation answer alone, so the club can be shown before the next
    // list arrives. The creator is its master and its one member. Balances are left at 0 with
    // sequence -1, so the first real balance, even one numbered 0, is accepted.
    ClubInfo club;
    club.number = data.club_no;
    club.id = data.club_id;
    club.memberType = ClubMemberType::Master;
    club.name = data.club_name;
    club.country = data.club_location;
    club.notice = data.club_notice;
    club.image1 = data.club_image_1;
    club.image2 = data.club_image_2;
    club.applyJoinOnOff = data.applyjoinOnOff;
    club.memberCount = 1;
    return club;
}

// A template because the first creation and the paid one answer with different types that share
// these fields.
template <class Answer>
void AddCreatedClub(const Answer& info) {
    AccountManager::Instance().SetCurrency(_e_currency::jewel, info.jewel_balance, info.jewel_balance_seq);
    SignalManager::Emit(stringSignalUpdateGold);
    const _s_club_info& data = info.club_info;
    // The record must be in the registry before the pages refresh and before RelayClubs passes the
    // clubs on.
    ClubManager::Instance().AddClub(data.club_no, CreatedClub(data));
    RefreshClubPages();
    PopupManager::Instance().ShowClubCreatedPopup(data.club_no, data.club_name, data.club_id, data.club_location,
                                                  data.club_image_1, data.club_image_2);
    // The list brings the server's own figures for the new club. UpdateList merges it, so the ID
    // and notice stored above survive. The relay below does not wait for that answer.
    AskClubList();
    RelayClubs();
}

struct Cmd_P_Club_Create_RES {
    static void Run(const P_Club_Create_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Club_Create_RES"))
            return;
        if (info.errCd == kDone) {
            AddCreatedClub(info);
            TrackingManager::Instance().Tracking_Create_Club();
        } else if (info.errCd == kCreateCosts) {
            // This outcome is a question, not an error: no club has been added yet. Only Yes sends
            // the second request, whose answer arrives in Cmd_P_Club_Create_More_Twice_RES; any
            // other button leaves everything as it was.
            const auto pay = [](E_BUTTON_TYPE answer) {
                if (answer == E_BUTTON_TYPE::Yes)
                    NetworkManager::Instance().lcs_club_P_Club_Create_More_Twice_REQ();
            };
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::CONFIRMCANCEL, pay,
                                                    Terms::Format("club_create_add", info.club_creae_cost));
        }
    }
};

struct Cmd_P_Club_Create_More_Twice_RES {
    static void Run(const P_Club_Create_More_Twice_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Club_Create_More_Twice_RES"))
            return;
        AddCreatedClub(info);
    }
};

struct Cmd_P_Club_Join_RES {
    static void Run(const P_Club_Join_RES& info) {
        JQDebug::Log("Cmd_P_Club_Join_RES", "Club Number [{0}] / {1}", info.club_no, ErrorName(info.errCd));
        if (Failed(info.errCd, "Cmd_P_Club_Join_RES"))
            return;
        if (info.errCd == kDone) {
            // The answer has no role or balances to read here, so the role is set to plain member
            // and the balances keep their unset state until a main view or a balance answer comes.
            ClubInfo club;
            club.number = info.club_no;
            club.id = info.club_id;
            club.name = info.club_name;
            club.memberType = ClubMemberType::Member;
            club.country = info.club_countrycode;
            club.image1 = info.club_img_1;
            club.image2 = info.club_img_2;
            ClubManager::Instance().AddClub(info.club_no, std::move(club));
            RefreshClubPages();
            Tell(Terms::Format("club_join_success", QString(info.club_name), Terms::Get("club_main_id"), info.club_id));
            RelayClubs();
        } else if (info.errCd == kJoinByApplication) {
            // The club takes no direct entry, so nothing is added to the registry. The application
            // popup gets the club's details from this answer, since there may be no record to read
            // them from.
            PopupManager::Instance().ShowClubJoinApplyPopup(info.club_no, info.club_name, info.club_id,
                                                            info.club_countrycode, info.club_img_1, info.club_img_2,
                                                            AccountManager::Instance().userName);
        }
        // Reached after both joining and being sent on to an application. An error has returned
        // earlier, which leaves the join popup open for another try.
        PopupManager::Instance().ClosePopup(PopupType::Club_Join);
        AskClubList();
    }
};

// A refused application is said as such; only a sent one is confirmed.
struct Cmd_P_Club_Apply_RES {
    static void Run(const P_Club_Apply_RES& info) {
        JQDebug::Log("Cmd_P_Club_Apply_RES", "{0}", ErrorName(info.errCd));
        if (Failed(info.errCd, "Cmd_P_Club_Apply_RES"))
            return;
        Tell(Terms::Get("club_join_application_send"));
        TrackingManager::Instance().Tracking_Join_Club();
    }
};

struct Cmd_P_Club_Join_Approve_INFO {
    static void Run(const P_Club_Join_Approve_INFO& info) {
        JQDebug::Log("Cmd_P_Club_Join_Approve_INFO", "Club Number [{0}]", info.club_no);
        Tell(Terms::Get("club_join_approved"));
        TrackingManager::Instance().Tracking_Complete_Join_Club();
        // No record is built from this message. The club enters the registry with the list asked
        // for here, whose handler also refreshes the pages and the desktop's copy.
        AskClubList();
    }
};

struct Cmd_P_Club_Join_Reject_INFO {
    static void Run(const P_Club_Join_Reject_INFO& info) {
        JQDebug::Log("Cmd_P_Club_Join_Reject_INFO", "Club Number [{0}]", info.club_no);
        Tell(Terms::Get("club_join_denied"));
    }
};

// --- Editing, leaving, disbanding, a block

struct Cmd_P_Club_Edit_View_RES {
    static void Run(const P_Club_Edit_View_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Club_Edit_View_RES"))
            return;
        // The editor is filled from this answer and not from the registry, whose copy may be
        // older; the count of name changes is not kept there at all.
        PopupManager::Instance().ShowClubEditPopup(info.club_no, info.club_name, info.club_notice, info.club_location,
                                                   info.applyjoinOnOff, info.club_name_change_cnt, info.club_img1,
                                                   info.club_img2, info.club_basic_rakeback);
    }
};

// Without the jewels for a new name, everything else is still stored and the old name stays.
struct Cmd_P_Club_Edit_RES {
    static void Run(const P_Club_Edit_RES& info) {
        const bool keptName = info.errCd == _e_lcs_err_t::club_name_change_not_money;
        // This code is handled ahead of Failed, because a true result there would end the handler
        // and the settings that were stored would never reach the record.
        if (keptName) {
            GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Edit_RES");
            if (auto* edit = FindClubScreen<ClubEditScreen>(PopupType::Club_Edit))
                edit->RestoreName();
        } else if (Failed(info.errCd, "Cmd_P_Club_Edit_RES")) {
            return;
        }
        AccountManager::Instance().SetCurrency(_e_currency::jewel, info.jewel_balance, info.jewel_balance_seq);
        SignalManager::Emit(stringSignalUpdateGold);
        const _s_club_edit& edit = info.club_edit;
        ClubInfo* club = ClubManager::Instance().GetClub(edit.club_no);
        if (!club)
            return;
        // After a refused rename the record keeps its name, whatever name the answer carries. The
        // fields below are taken in both cases.
        if (!keptName)
            club->name = edit.club_name;
        club->country = edit.club_location;
        club->notice = edit.club_notice;
        club->applyJoinOnOff = edit.applyjoinOnOff;
        // The editor closes only on a full success that came from its save button. After a refused
        // name it stays open with the old name restored, so the player can choose again.
        if (edit.saveButton && info.errCd == kDone)
            PopupManager::Instance().ClosePopup(PopupType::Club_Edit);
        // The answer to this request closes the home and opens it again with the new settings. It
        // also brings the club's images, which are not copied above.
        NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(edit.club_no);
    }
};

struct Cmd_P_Club_Leave_Member_RES {
    static void Run(const P_Club_Leave_Member_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Club_Leave_Member_RES"))
            return;
        // The record goes first, so that the refreshed pages and the relay at the end no longer
        // show the club. No new list is needed for that.
        ClubManager::Instance().RemoveClub(info.club_no);
        RefreshClubPages();
        PopupManager::Instance().ClosePopup(PopupType::Club_Lobby_Member);
        PopupManager::Instance().CloseClubLobbyPopup(info.club_no);
        Tell(Terms::Get("club_leave_me"));
        RelayClubs();
    }
};

struct Cmd_P_Club_DisBand_Step_1_RES {
    static void Run(const P_Club_DisBand_Step_1_RES& info) {
        // Open games are picked out before Failed so that the player is told this reason in its
        // own words.
        if (info.result == _e_lcs_err_t::club_game_open)
            return Tell(Terms::Get("club_disband_opengame"));
        if (Failed(info.result, "Cmd_P_Club_DisBand_Step_1_RES"))
            return;
        // Copied out because the popup runs the lambda after this handler has returned, when the
        // message may be gone.
        const int32_t clubNumber = info.club_no;
        // The typed ID is not compared with the record here; it goes with the club number to the
        // second step, whose answer decides.
        const auto confirm = [clubNumber](const QString& clubId) {
            NetworkManager::Instance().lcs_club_P_Club_DisBand_Step_2_REQ(clubNumber, clubId);
        };
        PopupManager::Instance().ShowInputDescriptionPopup(
            Terms::Get("club_admin_btn_disband"), Terms::Get("club_disband_clubid"), {}, Terms::Get("club_main_id"),
            Terms::Get("common_confirm"), confirm, InputContentType::Standard, InputEnableCondition::None, 0);
    }
};

// The record stays until the club list that closing the home asks for.
struct Cmd_P_Club_DisBand_Step_2_RES {
    static void Run(const P_Club_DisBand_Step_2_RES& info) {
        if (Failed(info.result, "Cmd_P_Club_DisBand_Step_2_RES"))
            return;
        PopupManager::Instance().CloseClubLobbyPopup(info.club_no);
        PopupManager::Instance().ClosePopup(PopupType::ClubDetail);
        // The name can still be read because closing the home does not remove the record. Without
        // a record no message is shown.
        if (const ClubInfo* club = ClubManager::Instance().GetClub(info.club_no))
            Tell(Terms::Format("club_disband_main", club->name));
    }
};

struct Cmd_P_Club_Block_INFO {
    static void Run(const P_Club_Block_INFO& info) {
        JQDebug::Log("Cmd_P_Club_Block_INFO", "Club Number [{0}]", info.club_no);
        // A record decides the notice: for one of the player's own clubs the block popup appears
        // and the home closes, while for any other club a plain message is enough. The list is
        // asked for in both cases, so the registry follows what the server now lists.
        if (ClubManager::Instance().GetClub(info.club_no)) {
            PopupManager::Instance().ShowBlockPopup(BlockPopupType::Club, 0, {}, true);
            PopupManager::Instance().CloseClubLobbyPopup(info.club_no);
        } else {
            Tell(Terms::Get("club_block_game"));
        }
        AskClubList();
    }
};

// --- A member's profile, by who looks at whom

struct Cmd_P_Club_Profile_RES {
    // Picks a popup from the viewer's role, the target's role, whether they are the same person
    // and whether the target has an agent above. For example, a manager ("M") who opens a member
    // ("R") gets the downline popup if an agent is named, and otherwise the base popup with
    // rakeback editing. A viewer who is a plain member, or whose letter is unknown, gets no popup.
    static void Run(const P_Club_Profile_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Club_Profile_RES"))
            return;
        using Role = ClubMemberType;
        const _s_club_profile& profile = info.data;
        const Role viewer = ClubManager::GetMemberType(profile.user_level);
        const Role target = ClubManager::GetMemberType(profile.member_level);
        // Self is recognised by name, as the profile's name is compared with the account's user
        // name.
        const bool isSelf = QString(profile.member_name) == AccountManager::Instance().userName;
        const bool hasAgent = !QString(profile.memberupline_agent).isEmpty();
        PopupManager& popups = PopupManager::Instance();
        // Capturing by reference is fine only because this lambda is called within Run; it must
        // not be stored.
        const auto base = [&](bool editRakeback) { popups.ShowClubMemberProfileBasePopup(info, editRakeback, false); };

        if (viewer == Role::Master) {
            switch (target) {
            case Role::Master: return base(true);
            case Role::Manager: return popups.ShowClubMemberProfileForMasterPopup(info);
            case Role::Agent: return popups.ShowClubAgentProfileForMasterPopup(info);
            case Role::Member:
                return hasAgent ? popups.ShowClubDownlineMemberProfileForAdminPopup(info)
                                : popups.ShowClubMemberProfileForMasterPopup(info);
            default: return;
            }
        }
        if (viewer == Role::Manager) {
            // Self has to be tested before the target's role. A manager's own profile also has the
            // target Manager, and the switch would open it without rakeback editing.
            if (isSelf)
                return base(true);
            switch (target) {
            case Role::Master:
            case Role::Manager: return base(false);
            case Role::Agent: return popups.ShowClubAgentProfileForManagerPopup(info);
            case Role::Member: return hasAgent ? popups.ShowClubDownlineMemberProfileForAdminPopup(info) : base(true);
            default: return;
            }
        }
        if (viewer == Role::Agent) {
            // Tested first for the same reason. Below it, an agent can open members only; a
            // master, a manager or another agent opens nothing.
            if (isSelf)
                return popups.ShowClubAgentMyProfile(info);
            if (target == Role::Member)
                return base(true);
        }
    }
};

// --- Chips

// Every table entry asks for this balance, outside clubs too.
struct Cmd_P_Club_Get_Balance_UserChip_RES {
    static void Run(const P_Club_Get_Balance_UserChip_RES& info) {
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        // Outside clubs the number finds no record, so the balance is skipped and only the request
        // at the end can follow.
        if (club && info.errCd == kDone) {
            club->SetMyChips(info.club_chip, info.club_chip_seq);
            RefreshHome(info.club_no);
            // The table list's club panel asks this balance for the club it shows; unrefreshed it would keep showing
            // the chips of before, or 0 for a club whose home was never opened.
            RefreshClubPages();
        }
        // Sent whether or not the club balance above was accepted, because it is a separate query.
        if (DataManager::isMultiClient)
            NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::vt_chip, info.club_no, true);
    }
};

struct Cmd_P_Club_Get_AgentChip_RES {
    static void Run(const P_Club_Get_AgentChip_RES& info) {
        // The amount goes straight to the popup, which opens for claiming back; the club's record
        // is not changed by it.
        PopupManager::Instance().ShowClubSendOutAndClaimBackToAgentPopup(info.club_no, info.agent_no, info.chip,
                                                                         ClubChipTransfer::ClaimBack);
    }
};

} // namespace

// The handlers above are local to this source, so these rows are the one way to reach them: a new
// handler does nothing until it has a row.
void RegisterClubListRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_Lobby_List_RES::Run, OverlayRule::Hide);
    // The only row that keeps the overlay. Its list is otherwise applied exactly as the requested
    // one is.
    rows.Add(Cmd_P_Club_Lobby_List_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Main_View_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Create_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Create_More_Twice_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Join_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Apply_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Join_Approve_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Join_Reject_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Edit_View_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Edit_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Leave_Member_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_DisBand_Step_1_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_DisBand_Step_2_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Block_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Profile_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Get_Balance_UserChip_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Get_AgentChip_RES::Run, OverlayRule::Hide);

    // The next account would otherwise list this one's clubs and enter tables under its current club.
    NetworkManager::Instance().hooks.clubs = {.forgetAccount = [] { ClubManager::Instance().Clear(); }};
}
