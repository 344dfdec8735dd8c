#pragma once

// Who sends the control messages (ControlMessages.h) and what their receivers do. The lobby process welcomes each new
// table process with the player's data; table processes ask the lobby for the screens that only it shows, and for the
// arrangement of the windows.

#include "desktop/control/ControlMessages.h"

namespace control {

// Binds the handlers of both sides; in the one-window edition nothing calls them.
void Register();

// Lobby process. To one table, or with key 0 to all: after the club list or the registrations have changed.
void SendClubs(int64_t gcKey);
void SendTournaments(int64_t gcKey);
// Brings that table's window to the front.
void SendFocus(int64_t gcKey);
// Tells every table that a tournament table could not be entered.
void SendEnterFailed();
// Tells that table that its tournament can still be re-entered.
void SendReEntry(int64_t gcKey);

// Table process.
void AskArrangement(Table_Sort_Type type);
void AskShop(int32_t tab);
void AskClubCounter(int32_t clubNumber);
void AskLiveEvents();
void AskTournamentTable(_e_si_no gameKind, int32_t tableNumber, int32_t tournament, int32_t clubNumber);

} // namespace control
