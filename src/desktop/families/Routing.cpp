/*
 * Carries server messages from the lobby process to its table processes as relay copies, and
 * answers a few questions about which tables belong to a tournament. Copy finds the relay entry
 * and encodes the body, the To... functions choose which keys receive it, and the DesktopLink
 * methods above them check the process role and turn table numbers or tournament ids into keys.
 * StopsAsked is the shared state: NoteRequest fills it, TakeStopAskers empties it by tournament
 * and ForgetRequests by table.
 */
#include "desktop/families/Routing.h"

#include "desktop/control/ControlLink.h"
#include "desktop/link/LinkMessages.h"
#include "desktop/relay/RelayHandlers.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubHostingMessages.h"

#include <map>

namespace families {
namespace {

constexpr auto kLog = "PCLobbyNetworkManager";

// The id and the body of the copy, or null.
const relay::Entry* Copy(int64_t gcKey, MessageView message, QByteArray& body) {
    const relay::Entry* entry = relay::FindMirror(message.header->message_id());
    if (!entry) {
        JQDebug::LogErr(kLog, "No relay for message [{0}]", message.header->message_id());
        return nullptr;
    }
    std::optional<QByteArray> written = relay::Encode(*entry, gcKey, message);
    if (!written) {
        JQDebug::LogErr(kLog, "Send_{0}_PC cannot be written [{1}]", entry->name, gcKey);
        return nullptr;
    }
    // The body is filled only on this path, so callers test the returned entry before they use it.
    body = std::move(*written);
    return entry;
}

// The tournament whose stop each table process has asked for and not yet seen answered. Only the table processes
// themselves know it otherwise: a whole tournament's stop names no table, and its answer none either.
std::map<int64_t, int32_t>& StopsAsked() {
    // Holds one tournament for each table key. Its order by key is also the order in which
    // TakeStopAskers returns the askers.
    static std::map<int64_t, int32_t> asked;
    return asked;
}

} // namespace

void NoteRequest(int64_t gcKey, MessageView request) {
    // Other requests leave the map alone. A second stop from the same table replaces its first, so
    // only the latest tournament is remembered.
    if (request.header->message_id() == P_Club_Stop_MTT_REQ::kId)
        StopsAsked()[gcKey] = static_cast<const P_Club_Stop_MTT_REQ*>(request.body.value)->tour_no;
}

void ForgetRequests(int64_t gcKey) {
    StopsAsked().erase(gcKey);
}

void ToTables(const std::vector<int64_t>& keys, MessageView message) {
    // The key is encoded in the body, so each table needs a copy of its own. A copy that fails for
    // one key does not stop the keys after it.
    for (const int64_t gcKey : keys) {
        QByteArray body;
        if (const relay::Entry* entry = Copy(gcKey, message, body)) {
            relay::SendToTable(gcKey, entry->id, body);
            JQDebug::Log(kLog, "Send_{0}_PC GCKey[{1}]", entry->name, gcKey);
        }
    }
}

void ToTableAtItsTurn(int64_t gcKey, MessageView message, relay::AtTurn atTurn) {
    QByteArray body;
    if (const relay::Entry* entry = Copy(gcKey, message, body)) {
        // Without a copy nothing is sent, and atTurn is dropped without having run.
        relay::SendToTable(gcKey, entry->id, body, std::move(atTurn));
        JQDebug::Log(kLog, "Send_{0}_PC GCKey[{1}]", entry->name, gcKey);
    }
}

void ToConnectedTables(const std::vector<int64_t>& keys, MessageView message) {
    // A key with no table record is left out just like one whose table is not connected.
    std::vector<int64_t> connected;
    for (const int64_t gcKey : keys)
        if (const relay::TableRecord* table = relay::FindTable(gcKey); table && table->connected)
            connected.push_back(gcKey);
    ToTables(connected, message);
}

void ToAllTables(MessageView message) {
    QByteArray body;
    // One body encoded under key 0 serves every receiver, unlike ToTables, which encodes once for
    // each key.
    if (const relay::Entry* entry = Copy(0, message, body)) {
        relay::SendToAllTables(entry->id, body);
        JQDebug::Log(kLog, "BroadCast_{0}_PC", entry->name);
    }
}

} // namespace families

void DesktopLink::RelayToAllTables(MessageView message) {
    if (relay::IsLobbyProcess())
        families::ToAllTables(message);
}

void DesktopLink::RelayToTableNumber(uint32_t tableNumber, MessageView message) {
    if (!relay::IsLobbyProcess() || tableNumber == 0)
        return;
    // -1 is the lookup's answer for no such table, and the message then goes nowhere.
    if (const int64_t gcKey = relay::FindTableByNumber(tableNumber); gcKey != -1)
        families::ToTables({gcKey}, message);
}

void DesktopLink::RelayToConnectedTableNumber(uint32_t tableNumber, MessageView message) {
    if (!relay::IsLobbyProcess() || tableNumber == 0)
        return;
    if (const int64_t gcKey = relay::FindTableByNumber(tableNumber); gcKey != -1)
        families::ToConnectedTables({gcKey}, message);
}

void DesktopLink::RelayToTournament(int32_t tournamentID, MessageView message) {
    if (relay::IsLobbyProcess() && tournamentID != 0)
        families::ToConnectedTables(relay::TablesOfTournament(tournamentID), message);
}

void DesktopLink::RelayToTableOrTournament(uint32_t tableNumber, int32_t tournamentID, MessageView message) {
    if (!relay::IsLobbyProcess())
        return;
    // The table number has precedence. The tournament is tried only when the number is 0 or finds
    // no table.
    int64_t gcKey = tableNumber != 0 ? relay::FindTableByNumber(tableNumber) : -1;
    if (gcKey == -1 && tournamentID != 0) {
        const std::vector<int64_t> keys = relay::TablesOfTournament(tournamentID);
        // One table is enough here: with number 0 and a tournament whose tables are 5 and 8 in
        // that order, the message goes to 5 alone. RelayToTournament is the call that reaches all
        // the connected ones.
        gcKey = keys.empty() ? -1 : keys.front();
    }
    if (gcKey != -1)
        families::ToTables({gcKey}, message);
}

void DesktopLink::RelayToTables(const std::vector<int64_t>& keys, MessageView message) {
    if (relay::IsLobbyProcess())
        families::ToTables(keys, message);
}

bool DesktopLink::IsRefusalAtTable(_e_lcs_err_t code) const {
    return relay::IsTableProcess() && GlobalFunction::IsShownError(code);
}

bool DesktopLink::ShowRefusal(_e_lcs_err_t code, const QString& caller) {
    if (!GlobalFunction::ShowError(code, caller))
        return false;
    // Reached only when ShowError returned true, so an error that was not shown does not pull the
    // lobby to the front. Current may be null, and the result is still true then.
    if (DesktopLink* desktop = Current(); desktop && relay::IsLobbyProcess())
        desktop->FocusLobby();
    return true;
}

std::vector<int64_t> DesktopLink::TakeStopAskers(int32_t tournamentID) {
    std::vector<int64_t> keys;
    if (!relay::IsLobbyProcess())
        return keys;
    // Collects and removes in one pass, so each asker is handed out once. With {5: 70, 8: 70, 9:
    // 71} and tournament 70 it returns 5 and 8 and leaves 9; a second call for 70 returns nothing.
    std::erase_if(families::StopsAsked(), [&](const auto& asked) {
        if (asked.second != tournamentID)
            return false;
        keys.push_back(asked.first);
        return true;
    });
    return keys;
}

void DesktopLink::MirrorClubs() {
    if (relay::IsLobbyProcess())
        control::SendClubs(0);
}

void DesktopLink::MirrorTournaments(int64_t gcKey) {
    if (relay::IsLobbyProcess())
        control::SendTournaments(gcKey);
}

void DesktopLink::OpenLobbyShop(int32_t tab) {
    if (relay::IsTableProcess())
        control::AskShop(tab);
}

void DesktopLink::OpenLobbyCounter(int32_t clubNumber) {
    if (relay::IsTableProcess())
        control::AskClubCounter(clubNumber);
}

bool DesktopLink::IsTournamentOpen(int32_t tournamentID) const {
    return relay::IsLobbyProcess() && tournamentID != 0 && !relay::TablesOfTournament(tournamentID).empty();
}

bool DesktopLink::IsTableOfTournament(int64_t gcKey, int32_t tournamentID) const {
    // The condition covers the whole && expression, so the lookup runs only in the lobby and for a
    // tournament other than 0. Without the test for 0, a record whose tournamentID is 0 would
    // match.
    const relay::TableRecord* table = relay::IsLobbyProcess() && tournamentID != 0 ? relay::FindTable(gcKey) : nullptr;
    return table && table->tournamentID == tournamentID;
}

void DesktopLink::RemoveTournamentTables(int32_t tournamentID) {
    // 0 stands for no tournament, as in the other methods here, and removes nothing.
    if (!relay::IsLobbyProcess() || tournamentID == 0)
        return;
    for (const int64_t gcKey : relay::TablesOfTournament(tournamentID)) {
        RemoveProcess(gcKey);
        NetworkManager::Instance().req_relay_disconnect(gcKey);
    }
}
