#pragma once

class Veltrane_PacketProcess;

// The login server's answers about the account's e-mail address and a forgotten password.
void RegisterEmailRows(Veltrane_PacketProcess& rows);
