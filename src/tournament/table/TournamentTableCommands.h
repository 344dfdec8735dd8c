#pragma once

class Veltrane_PacketProcess;

// What a tournament's table is told: its course, levels and breaks, ranks and moves, the player's result, rebuys and
// the add-on, and a sit-and-go's registration at the table.
void RegisterTournamentTableRows(Veltrane_PacketProcess& rows);
