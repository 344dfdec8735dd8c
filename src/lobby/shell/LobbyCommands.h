#pragma once

class Veltrane_PacketProcess;

// The lobby's popup list, and what the connection asks of the lobby.
void RegisterLobbyRows(Veltrane_PacketProcess& rows);
