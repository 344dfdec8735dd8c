#include "desktop/families/Families.h"

#include "desktop/link/LinkMessages.h"
#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "table/core/records/TableInfo.h"
#include "table/core/records/TableInfoManager.h"

namespace families {
namespace {

constexpr auto kLog = "PCTableNetworkManager";

// The server message again, through the dispatch, as the relay does for a copy without a handler of its own.
// `overlay`, when given, is what its arrival does to the loading overlay here, in place of the dispatch's own rule.
void Apply(int16_t id, QByteArrayView body, std::optional<OverlayRule> overlay = {}) {
    const auto decoded = relay::Decode(id, body);
    if (!decoded)
        return;
    const MessageView message = decoded->message.message;
    const Channel* channel = FindChannel(message.header->high);
    const bool tunnelled = channel && channel->tunnelled;
    QByteArray bytes;
    if (!(tunnelled ? pk_encoder::relay_write(message, decoded->gcKey, bytes) : pk_encoder::write(message, bytes)))
        return;
    Veltrane_PacketProcess& dispatch = NetworkManager::Instance().PacketProcess();
    if (tunnelled)
        dispatch.Dispatch(message.header->message_id(), bytes, decoded->gcKey, overlay);
    else
        dispatch.Dispatch(message.header->message_id(), bytes, std::nullopt, overlay);
}

// A table's start request for a subscription is answered by its first push here, as the start's own answer stays in
// the lobby; the overlay that the request showed ends with it, even when the push cannot be read.
void ApplyAfterOverlay(int16_t id) {
    relay::SetTableHandler(id, [id](int64_t, QByteArrayView body) {
        PopupManager::Instance().HideLoadingUI();
        Apply(id, body);
    });
}

void SendClose(int64_t gcKey, bool direct) {
    JQDebug::Log("Send_P_Close_REQ_PC", "[{0}] / isDirectClose[{1}]", gcKey, direct ? "True" : "False");
    relay::P_Close_REQ_PC close{._isDirectClose = direct};
    if (const std::optional<QByteArray> body = relay::WriteBody(gcKey, close))
        relay::SendToLobby(6000, *body);
}

// No overlay: its answer is the lobby's alone, and the close that follows ends the table.
void SendRegistrationCancel(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber) {
    JQDebug::Log("Send_P_MTT_Registration_Cancel_REQ_PC", "[{0}]", gcKey);
    P_MTT_Registration_Cancel_REQ request;
    request._tournament_id = tournamentID;
    request._table_no = static_cast<int32_t>(tableNumber);
    if (const std::optional<QByteArray> body = relay::Encode(*relay::Find(6200), gcKey, request))
        relay::SendToLobby(6200, *body);
}

int32_t ClubOfTable(int64_t gcKey) {
    const std::shared_ptr<TableInfo> table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    return table ? table->myClubNumber : 0;
}

} // namespace

void RegisterTable() {
    for (const int16_t id : {6206, 6209, 6212, 6215, 6218, 6220, 6223, 6226, 6229, 6231})
        ApplyAfterOverlay(id);
    // The answers to the window's going to the background and coming back.
    for (const int16_t id : {4004, 4005})
        ApplyAfterOverlay(id);
    // At a table window the answer to the end of a hand's playback ends a wait, and the player's stored options,
    // which answer nothing that the window asked, leave it be.
    ApplyAfterOverlay(2043);
    relay::SetTableHandler(2017, [](int64_t, QByteArrayView body) { Apply(2017, body, OverlayRule::Keep); });
    // A host's approval or refusal is answered to the lobby, which sends the table the list again instead.
    ApplyAfterOverlay(9006);
    relay::DesktopCalls& calls = relay::Calls();
    calls.requestClose = SendClose;
    calls.requestRegistrationCancel = SendRegistrationCancel;
    relay::tableClubNumber = ClubOfTable;
}

} // namespace families
