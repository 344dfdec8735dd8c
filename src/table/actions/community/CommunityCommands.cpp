/*
 * Turns emoticon, phrase and chat messages into changes on an open table. RegisterCommunityRows
 * adds the three handlers to the packet rows, and each is run with its message and the table's
 * key. What a player sent ends at that player's seat, where a CommunityController draws it. The
 * answer to an emoji request works on the popup instead, closing it or showing an error in it.
 */
#include "table/actions/community/CommunityCommands.h"

#include "boot/GameSettingManager.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/community/CommunityController.h"
#include "table/actions/community/CommunityPopup.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/TableLookup.h"

namespace {

// The sender gets this too; the answer to the request shows nothing.
struct Cmd_P_Emoji_INFO {
    static void Run(const P_Emoji_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        if (!view || !GameSettingManager::Instance().IsEmoji())
            return;
        // The message carries the table's own seat number, which must become a display seat before
        // the ring is asked.
        const PlayerSeat* seat = view->GetSeatRing()->GetPlayerSeat(view->ToDisplaySeat(info.senderSeat));
        CommunityController* display = seat ? seat->GetCommunityController() : nullptr;
        if (!display)
            return JQDebug::LogErr("Cmd_P_Emoji_INFO", "No seat {0}", info.senderSeat);
        // Clears what the seat still shows, so a phrase that follows an emoticon replaces it
        // instead of overlapping it.
        display->init();
        if (info.emojiTy == _e_emoji::emoji)
            display->ShowEmoticon(info.emojiIdx);
        else if (info.emojiTy == _e_emoji::chat_bubble)
            display->ShowChatBubble(info.emojiIdx);
    }
};

struct Cmd_P_Emoji_RES {
    static void Run(const P_Emoji_RES& answer, int64_t gcKey, Command*) {
        TablePopupController* host = TableCommonFuction::GetTablePopupController(gcKey);
        // A refusal for want of a seat says nothing, but the desktop lobby still hands it on: it is the answer that
        // ends the table window's wait.
        if (!host || answer.errCd == _e_gcs_err_t::not_sitdown)
            return;
        if (answer.errCd == _e_gcs_err_t::emoji_overflow_send_count) {
            if (auto* popup = host->GetPopup<CommunityPopup>(PopupType::Community))
                popup->ShowEmojiErrorUI();
        } else if (!GlobalFunction::ShowError(answer.errCd, "Cmd_P_Emoji_RES")) {
            // Reached when ShowError returns false; when it returns true the popup stays open.
            host->ClosePopup(PopupType::Community);
        }
    }
};

// Needs no open table or popup: the key is ignored and the code goes straight to ShowError.
struct Cmd_P_Chat_RES {
    static void Run(const P_Chat_RES& answer, int64_t, Command*) {
        GlobalFunction::ShowError(answer.errCd, "Cmd_P_Chat_RES");
    }
};

} // namespace

void RegisterCommunityRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Emoji_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Emoji_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Chat_RES::Run, OverlayRule::Hide);
}
