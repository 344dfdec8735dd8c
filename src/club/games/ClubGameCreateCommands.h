#pragma once

class Veltrane_PacketProcess;

// The answers to creating club ring games and tournaments, and to their presets.
void RegisterClubGameCreateRows(Veltrane_PacketProcess& rows);
