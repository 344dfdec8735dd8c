#pragma once

class Veltrane_PacketProcess;

// The answers that the registration popups, the ticket box and the sit-and-go information wait for.
void RegisterRegistrationPopupRows(Veltrane_PacketProcess& rows);
