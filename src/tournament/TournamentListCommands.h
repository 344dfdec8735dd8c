#pragma once

class Veltrane_PacketProcess;

// The tournament lists, a tournament's details, and the event schedule. Screens get them through signals.
void RegisterTournamentListRows(Veltrane_PacketProcess& rows);
