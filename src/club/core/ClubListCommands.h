#pragma once

class Veltrane_PacketProcess;

// The answer and the push that list the player's clubs.
void RegisterClubListRows(Veltrane_PacketProcess& rows);
