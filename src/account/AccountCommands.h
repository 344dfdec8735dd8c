#pragma once

class Veltrane_PacketProcess;

// What the login server says about the player's own account: balances, inbox, profile edits and gold transfers.
void RegisterAccountRows(Veltrane_PacketProcess& rows);
