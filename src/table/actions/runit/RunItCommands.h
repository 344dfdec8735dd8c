#pragma once

class Veltrane_PacketProcess;

// Running the board more than once: one all-in player proposes, the other consents, and the table hears the outcome.
void RegisterRunItRows(Veltrane_PacketProcess& rows);
