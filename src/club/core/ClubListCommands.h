#pragma once

class Veltrane_PacketProcess;

// The messages that list the player's clubs and the player's chips in them.
void RegisterClubListRows(Veltrane_PacketProcess& rows);
