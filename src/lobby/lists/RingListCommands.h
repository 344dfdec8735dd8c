#pragma once

class Veltrane_PacketProcess;

// The ring-game lists, the seat preview, the recommended stakes, and the game server of a join by stake.
void RegisterRingListRows(Veltrane_PacketProcess& rows);
