#pragma once

class Veltrane_PacketProcess;

// The pushes that keep the player's registrations current, and what the connection asks of them.
void RegisterRegistrationRows(Veltrane_PacketProcess& rows);
