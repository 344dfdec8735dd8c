#pragma once

class Veltrane_PacketProcess;

// All-in insurance: the offer, who is still choosing, the premiums on the pots, and the pay-out.
void RegisterInsuranceRows(Veltrane_PacketProcess& rows);
