#pragma once

// The answers and pushes of a club game at its table (start, end time, result, the host's option changes, buy-ins that
// wait for approval) and of the host's tools for club tournaments.

#include <cstdint>

class Veltrane_PacketProcess;
struct TableInfo;

void RegisterClubHostingRows(Veltrane_PacketProcess& rows);

namespace ClubHosting {

// Switches approval of a club tournament's buy-ins. A multi-table tournament is switched as a whole (table 0), so the
// answer cannot say which table asked: the asking table's slot is kept until then, -1 for the lobby.
void SendAuthorizedSwitch(int32_t tourNumber, int32_t tableNumber, bool on, int64_t askingGcKey);
// Asks for the table's approval of buy-ins to be switched over: over the tunnel at a ring table, which stops its poll
// until the answer, and over the login server at a club tournament's table.
void SwitchAuthorizedBuyin(const TableInfo& table);
// Leaves a table, as its result's close does. A table whose tunnel has already closed leaves no slot reserved.
void LeaveTable(int64_t gcKey);

} // namespace ClubHosting
