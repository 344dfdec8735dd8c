#pragma once

class Veltrane_PacketProcess;

// The login server's answers to a login or a registration, and its block notice.
void RegisterLoginRows(Veltrane_PacketProcess& rows);
