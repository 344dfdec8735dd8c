/*
 * Handles the server's answers and notices about balances, the inbox, the profile and gold
 * transfers. RegisterAccountRows hands each static Run to the packet table, and the handlers hold
 * no state of their own: what they learn goes into AccountManager, DataManager, GameConfig and
 * ClubManager. An answer that carries an error code has it checked first, then its values are
 * stored, and then the popups that exist are updated and signals emitted. Storing comes before
 * telling, since many of the views are told only that something changed. Notices often carry no
 * values to store and just send a request, whose answer comes back to another handler here.
 */
#include "account/AccountCommands.h"

#include "account/inbox/InBoxPopup.h"
#include "account/messages/UserMessageDetailPopup.h"
#include "account/messages/UserMessagePopup.h"
#include "account/profile/LobbyProfilePopup.h"
#include "account/profile/ProfileChangeImagePopup.h"
#include "account/profile/ProfileChangeNicknamePopup.h"
#include "account/transfer/MenuTransferPopup.h"
#include "account/transfer/TransferPopup.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/views/GameUIManager.h"
#include "boot/views/SceneManager.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/Saturating.h"
#include "framework/SignalManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/AccountMessages.h"
#include "shop/lobby/LobbyShopPopup.h"

namespace {

constexpr _e_lcs_err_t kDone{0};
// Two more kinds of success, whose meaning depends on the request.
constexpr _e_lcs_err_t kNicknamePaidFor{1};
// Has the same value as kNicknamePaidFor, so a code can be read only by the handler of its own
// request: 1 is a paid change in Cmd_P_Edit_NickName_RES and expired gifts in
// Cmd_P_InBox_Gift_Collect_RES.
constexpr _e_lcs_err_t kSomeGiftsExpired{1};
constexpr _e_lcs_err_t kSomeGiftsOverLimit{2};

// Only logs, unlike Failed, which also shows the error. It serves the handlers that sort the codes
// themselves, because some codes are successes or have a message of their own.
void LogResult(const char* command, _e_lcs_err_t code) {
    JQDebug::Log(command, "error : {0}", ErrorName(code));
}

// True when the player has been shown an error.
bool Failed(const char* command, _e_lcs_err_t code) {
    return GlobalFunction::LogAndShowError(code, command);
}

// The title is shown as given, while the message is a key looked up in Terms. A caller that wants
// a translated title must look it up first, as the gold transfer handlers do.
void Tell(const QString& title, const char* messageTerm) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(messageTerm), title);
}

// Gives null when there is no such popup, so every caller checks the result.
InBoxPopup* OpenInbox() {
    return PopupManager::Instance().GetInstantiatePopup<InBoxPopup>(PopupType::InBox);
}

// A message or a transfer between the player and another: the open conversation and message list catch up.
void NotifyChat(int64_t fromUserNo, int64_t toUserNo) {
    PopupManager& popups = PopupManager::Instance();
    if (auto* conversation = popups.GetInstantiatePopup<UserMessageDetailPopup>(PopupType::UserMessageDetail))
        conversation->GetChatNotify(fromUserNo, toUserNo);
    if (auto* list = popups.GetInstantiatePopup<UserMessagePopup>(PopupType::UserMessage))
        list->GetChatNotify(fromUserNo, toUserNo);
}

// `none` stands for all currencies here, and Cmd_P_Get_Balance_RES reads it the same way when the
// answer comes. The 0 is the club number, so no club's chips are asked for.
void RequestAllBalances() {
    NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
}

// --- Balances

struct Cmd_P_Get_Balance_RES {
    // Every balance request in this code is answered here, both in the lobby and in a table
    // window. The steps run from relaying to storing, then to the lobby's views, and last to the
    // club's chips.
    static void Run(const P_Get_Balance_RES& info) {
        if (Failed("Cmd_P_Get_Balance_RES", info.errCd))
            return;
        DesktopLink* desktop = DesktopLink::Current();
        // Relayed only after the error check, so the tables don't receive a failed answer.
        if (desktop)
            desktop->RelayToAllTables(info);

        const _s_balance& data = info.data;
        // Stores an amount only if the answer is about that currency or about all of them. An
        // answer for gold leaves jewels and tickets as they were, whatever their fields hold; one
        // for `none` stores all three. The sequence number goes along with each amount.
        const auto store = [&](_e_currency currency, int64_t amount, int32_t sequence) {
            if (info.currency == currency || info.currency == _e_currency::none)
                AccountManager::Instance().SetCurrency(currency, amount, sequence);
        };
        store(_e_currency::gold, data.gold, data.gold_seq);
        store(_e_currency::jewel, data.jewel, data.jewel_seq);
        store(_e_currency::ticket, data.ticket_cnt, data.ticket_cnt_seq);
        // A table window only keeps the balances: the screens that tell them are the lobby's.
        if (!desktop || !desktop->IsTableProcess()) {
            // The signal and the calls below pass no gold, jewel or ticket amounts, so they must
            // follow the three stores.
            SignalManager::Emit(stringSignalUpdateGold);
            if (LobbyShopPopup* shop = LobbyShopPopup::Open())
                shop->UpdateInfo();
            if (auto* profile =
                    PopupManager::Instance().GetInstantiatePopup<LobbyProfilePopup>(PopupType::LobbyProfile))
                profile->SetCurrency();
            // An answer about reward points tells them even when they are 0: left unsaid, the shop would go on
            // showing the points that were just spent.
            if (data.reward_point != 0 || info.currency == _e_currency::reword_point)
                SignalManager::Emit(stringSignalGetRPCount, {{"rewardPoint", data.reward_point}});
        }

        // Club chips need an answer for vt_chip itself and a club number. An answer for `none`
        // stops here, so RequestAllBalances never refreshes them. This part lies outside the lobby
        // check and runs in table windows too.
        if (info.club_no == 0 || info.currency != _e_currency::vt_chip)
            return;
        if (ClubInfo* club = ClubManager::Instance().GetClub(info.club_no)) {
            // The field names are easy to mix up: vt_club_chip is the club's own stock, while
            // club_chip is what this player holds. Each has its own sequence number.
            club->SetClubChips(data.vt_club_chip, data.vt_club_chip_seq);
            club->SetAgentChips(data.agent_chip, data.agent_chip_seq);
            club->SetMyChips(data.club_chip, data.club_chip_seq);
            // RefreshHome is given no amounts, so it comes after all three have been set.
            if (ClubHomeScreen* home = FindClubHome(info.club_no))
                home->RefreshHome();
        }
        JQDebug::Log("P_Get_Balance_RES", "Club[{0}] / Club Chips[{1}]/[{2}] / My Chips[{3}]/[{4}]", info.club_no,
                     data.vt_club_chip, data.vt_club_chip_seq, data.club_chip, data.club_chip_seq);
    }
};

// Says only which balances have changed.
struct Cmd_P_Balance_Update_Event_INFO {
    static void Run(const P_Balance_Update_Event_INFO& info) {
        JQDebug::Log("P_Balance_Update_Event_INFO", "");
        const int32_t club = ClubManager::GetCurrentClubNumber();
        // Sends one request for each changed currency, and the answers arrive at
        // Cmd_P_Get_Balance_RES. Chips belong to a club, so only they carry its number: a list of
        // gold and vt_chip in club 12 asks for gold with 0 and for vt_chip with 12.
        for (const uint8_t code : info.updateCurrencyList) {
            const auto currency = static_cast<_e_currency>(code);
            NetworkManager::Instance().lcs_P_Get_Balance_REQ(currency, currency == _e_currency::vt_chip ? club : 0,
                                                             true);
        }
    }
};

// Nothing in the notice is read, so all balances are asked for afresh.
struct Cmd_P_SYS_Release_Lock_INFO {
    static void Run(const P_SYS_Release_Lock_INFO&) {
        JQDebug::Log("Cmd_P_SYS_Release_Lock_INFO", "");
        RequestAllBalances();
    }
};

// --- Inbox

struct Cmd_P_InBox_Cnt_RES {
    static void Run(const P_InBox_Cnt_RES& info) {
        if (Failed("Cmd_P_InBox_Cnt_RES", info.errCd))
            return;
        // The counts replace the old ones rather than adding to them, so a repeated answer does no
        // harm.
        DataManager::inboxGiftAlramCount = info.gift_cnt;
        DataManager::inboxMessageAlramCount = info.message_cnt;
        // The lobby shows one number for both kinds, the inbox one for each. The saturating sum
        // stops at the type's limit instead of overflowing.
        if (LobbyView* lobby = GameUIManager::Instance().GetLobbyView())
            lobby->SetInboxAlram(SaturatingAdd(info.gift_cnt, info.message_cnt));
        if (auto* inbox = OpenInbox()) {
            inbox->SetGiftAlram(DataManager::inboxGiftAlramCount);
            inbox->SetMessageAlram(DataManager::inboxMessageAlramCount);
        }
    }
};

struct Cmd_P_InBox_List_RES {
    static void Run(const P_InBox_List_RES& info) {
        // Looked up before the error check because both outcomes must reach the inbox.
        InBoxPopup* inbox = OpenInbox();
        if (Failed("Cmd_P_InBox_List_RES", info.errCd)) {
            // Told nothing, the gift list would wait for this page for good and never ask for one again.
            if (inbox)
                inbox->GiftListFailed();
            return;
        }
        if (inbox)
            inbox->SetGiftList(info.list_data);
    }
};

// Codes 0, 1 and 2 all mean that the collection went through, at least in part. The last two show
// a notice and then carry on to the shared steps below; any other code leaves early with nothing
// stored.
struct Cmd_P_InBox_Gift_Collect_RES {
    static void Run(const P_InBox_Gift_Collect_RES& info) {
        LogResult("Cmd_P_InBox_Gift_Collect_RES", info.errCd);
        if (info.errCd == kSomeGiftsExpired)
            Tell("Notice", "inbox_gift_termover_all");
        else if (info.errCd == kSomeGiftsOverLimit)
            Tell("Notice", "inbox_gift_limitexcess_all");
        else if (info.errCd != kDone) {
            // Nothing was collected; the inbox must not take the next answer for this one.
            if (InBoxPopup* inbox = OpenInbox())
                inbox->CollectRefused();
            return Tell("Notice", "inbox_gift_error");
        }

        if (InBoxPopup* inbox = OpenInbox())
            inbox->ReceiveGift(info.list_data);
        // Each entry carries the resulting balance, not an amount to add, so it is stored as it
        // is. With several gifts in one currency, the sequence numbers tell their balances apart.
        for (const _s_inbox_collect_info& gift : info.list_data)
            AccountManager::Instance().SetCurrency(gift.currency, gift.balance, gift.seq);
        SignalManager::Emit(stringSignalUpdateGold);
    }
};

// The notice brings no counts; the request's answer sets them in Cmd_P_InBox_Cnt_RES.
struct Cmd_P_Gift_Reload_INFO {
    static void Run(const P_Gift_Reload_INFO&) {
        JQDebug::Log("Cmd_P_Gift_Reload_INFO", "RunCommand");
        NetworkManager::Instance().lcs_P_InBox_Cnt_REQ();
    }
};

struct Cmd_P_Messenger_New_Chat_INFO {
    static void Run(const P_Messenger_New_Chat_INFO& info) {
        JQDebug::Log("Cmd_P_Messenger_New_Chat_INFO", "RunCommand");
        NotifyChat(info.from_usn, info.to_usn);
        // Done even if no chat popup is open, so the lobby's count still follows a new message.
        if (LobbyView* lobby = GameUIManager::Instance().GetLobbyView())
            lobby->RefreshMessageCount();
    }
};

// --- Profile

struct Cmd_P_Edit_Avatar_RES {
    // One answer serves both the picture and the flag, so it updates both and closes both popups.
    static void Run(const P_Edit_Avatar_RES& info) {
        if (Failed("Cmd_P_Edit_Avatar_RES", info.errCd))
            return;
        AccountManager& account = AccountManager::Instance();
        PopupManager& popups = PopupManager::Instance();
        auto* profile = popups.GetInstantiatePopup<LobbyProfilePopup>(PopupType::LobbyProfile);
        // The picture is stored and announced only when its name has changed. The country below
        // has no such check, so changing just the picture emits the flag signal too.
        if (account.IsChangeImageName(info.change_img_name)) {
            account.imageName = info.change_img_name;
            SignalManager::Emit(stringSignalUpdateUserImage);
            if (profile)
                profile->SetUserImage();
        }
        account.nationalFlag = info.country_code;
        SignalManager::Emit(stringSignalUpdateFlag);
        if (profile)
            profile->SetCountry();
        if (auto* avatar = popups.GetInstantiatePopup<ProfileChangeImagePopup>(PopupType::Profile_ChangeAvatar))
            avatar->SetCountry();
        popups.ClosePopup(PopupType::Profile_ChangeAvatar);
        popups.ClosePopup(PopupType::Profile_ChangeFlag);
    }
};

// Only fills in the price in the open popup; the change itself is answered by
// Cmd_P_Edit_NickName_RES.
struct Cmd_P_Edit_NickName_Before_RES {
    static void Run(const P_Edit_NickName_Before_RES& info) {
        LogResult("Cmd_P_Edit_NickName_Before_RES", info.errCd);
        auto* popup =
            PopupManager::Instance().GetInstantiatePopup<ProfileChangeNicknamePopup>(PopupType::Profile_ChangeNick);
        if (!popup)
            return;
        // A refused price says nothing and leaves the free change offered: the server decides on the change itself.
        if (info.errCd == kDone)
            popup->SetDiaCount(info.jewel_cnt);
    }
};

struct Cmd_P_Edit_NickName_RES {
    static void Run(const P_Edit_NickName_RES& info) {
        LogResult("Cmd_P_Edit_NickName_RES", info.errCd);
        // The jewels spent aren't read from this answer, so the balances are requested. The code
        // then goes on to the same steps as a free change.
        if (info.errCd == kNicknamePaidFor) {
            RequestAllBalances();
        } else if (info.errCd != kDone) {
            // The popup stays open with the error in it, so the player can try another name.
            if (auto* popup = PopupManager::Instance().GetInstantiatePopup<ProfileChangeNicknamePopup>(
                    PopupType::Profile_ChangeNick))
                popup->SetErrorMessage(info.errCd);
            return;
        }
        // The name is taken from the answer and stored first, because ChangeNickname and the
        // signal don't carry it.
        AccountManager::Instance().userName = info.nick_name;
        if (auto* profile = PopupManager::Instance().GetInstantiatePopup<LobbyProfilePopup>(PopupType::LobbyProfile))
            profile->ChangeNickname();
        SignalManager::Emit(stringSignalUpdateNickname);
        PopupManager::Instance().ClosePopup(PopupType::Profile_ChangeNick);
    }
};

// --- Gold transfer

struct Cmd_P_Gold_Transfer_RES {
    static void Run(const P_Gold_Transfer_RES& info) {
        LogResult("Cmd_P_Gold_Transfer_RES", info.errCd);
        // Too much gold gets its own message; all other errors share one. Both leave before the
        // balance or any popup is touched.
        if (info.errCd == _e_lcs_err_t::gold_cnt_over)
            return Tell(Terms::Get("common_notice"), "exceed_player_gold");
        if (info.errCd != kDone)
            return Tell(Terms::Get("common_result"), "transfer_result_failed");

        Tell(Terms::Get("common_result"), "transfer_result_complete");
        // Must come before UpdateGold and the signal, neither of which is given the amount.
        AccountManager::Instance().SetCurrency(_e_currency::gold, info.gold, info.gold_seq);
        // The other party goes first and the player second, in the same order as for an incoming
        // transfer.
        NotifyChat(info.recv_user_no, AccountManager::Instance().userNumber);
        if (auto* transfer = PopupManager::Instance().GetInstantiatePopup<TransferPopup>(PopupType::Transfer))
            transfer->UpdateGold();
        SignalManager::Emit(stringSignalUpdateGold);
        // Only the menu is closed; the TransferPopup stays and shows the gold that is left.
        PopupManager::Instance().ClosePopup(PopupType::Transfer_Menu);
    }
};

// The receiving side of a transfer: the notice carries the player's new balance, so no balance
// request is needed.
struct Cmd_P_Gold_Transfer_INFO {
    static void Run(const P_Gold_Transfer_INFO& info) {
        JQDebug::Log("Cmd_P_Gold_Transfer_INFO", "RunCommand");
        AccountManager::Instance().SetCurrency(_e_currency::gold, info.gold, info.gold_seq);
        NotifyChat(info.send_user_no, AccountManager::Instance().userNumber);
        // The notice of the transfer comes with the lobby's popups.
        if (SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::Lobby)
            NetworkManager::Instance().lcs_P_PupUpList_REQ();
    }
};

struct Cmd_P_Gold_Transfer_NickName_Check_RES {
    static void Run(const P_Gold_Transfer_NickName_Check_RES& info) {
        constexpr auto kName = "Cmd_P_Gold_Transfer_NickName_Check_RES";
        auto* menu = PopupManager::Instance().GetInstantiatePopup<MenuTransferPopup>(PopupType::Transfer_Menu);
        // These two are shown beside the field.
        if (info.errCd == _e_lcs_err_t::gold_transfer_myself || info.errCd == _e_lcs_err_t::gold_transfer_no_nickname) {
            LogResult(kName, info.errCd);
            if (menu)
                menu->SetNicknameErrorMsg(Terms::Get(info.errCd == _e_lcs_err_t::gold_transfer_myself
                                                         ? "transfer_failed_yourself"
                                                         : "transfer_nickname_sub"));
            return;
        }
        if (Failed(kName, info.errCd))
            return;
        // If the menu was closed while the check was under way, the result is dropped. The cast is
        // written out because braces reject a narrowing conversion.
        if (menu)
            menu->ShowSendGold({.user_no_ = info.user_no_,
                                .uuid = info.uuid,
                                .img_name = info.img_name,
                                .country_code = info.country_code,
                                .user_label = static_cast<int32_t>(info.user_label)});
    }
};

struct Cmd_P_Gold_Transfer_MinMax_RES {
    static void Run(const P_Gold_Transfer_MinMax_RES& info) {
        if (Failed("Cmd_P_Gold_Transfer_MinMax_RES", info.errCd))
            return;
        // The limits are set before the popups are told, since those are passed only the balance.
        GameConfig::transferGoldMinCount = info.min;
        GameConfig::transferGoldMaxCount = info.max;
        PopupManager& popups = PopupManager::Instance();
        if (auto* transfer = popups.GetInstantiatePopup<TransferPopup>(PopupType::Transfer))
            transfer->UpdateMinMaxGold(info.balance);
        if (auto* menu = popups.GetInstantiatePopup<MenuTransferPopup>(PopupType::Transfer_Menu))
            menu->UpdateMinMaxGold(info.balance);
    }
};

} // namespace

// The handlers are local to this file, so one without a row here is never run. No message id is
// passed: the type that Run takes tells which message the row is for.
void RegisterAccountRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Get_Balance_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Balance_Update_Event_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_SYS_Release_Lock_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_InBox_Cnt_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_InBox_List_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_InBox_Gift_Collect_RES::Run, OverlayRule::Hide);
    // This row and the next are the only ones that keep the overlay. The other notices, such as
    // Cmd_P_Gold_Transfer_INFO, hide it just as answers do.
    rows.Add(Cmd_P_Gift_Reload_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Messenger_New_Chat_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Edit_Avatar_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Edit_NickName_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Edit_NickName_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Gold_Transfer_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Gold_Transfer_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Gold_Transfer_NickName_Check_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Gold_Transfer_MinMax_RES::Run, OverlayRule::Hide);
}
