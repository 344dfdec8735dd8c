#pragma once

class Veltrane_PacketProcess;

// The login server's answers to the shops: diamond credits, gold and reward-item purchases, the purchase history and
// the daily bonus.
void RegisterShopRows(Veltrane_PacketProcess& rows);
