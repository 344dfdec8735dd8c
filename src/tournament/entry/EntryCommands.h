#pragma once

class Veltrane_PacketProcess;

// The login server's answers about the player's entries: registering, unregistering, the start of a tournament,
// watching one, and one cancelled for too few players.
void RegisterEntryRows(Veltrane_PacketProcess& rows);
