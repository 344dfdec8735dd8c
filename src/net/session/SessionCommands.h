#pragma once

class Veltrane_PacketProcess;

// The pushes with which the login server ends a session.
void RegisterSessionRows(Veltrane_PacketProcess& rows);
