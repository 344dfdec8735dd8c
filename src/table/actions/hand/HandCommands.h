#pragma once

class Veltrane_PacketProcess;

// The pushes that tell a hand in progress. Most go to the table's sequencer; a few act as they arrive.
void RegisterHandRows(Veltrane_PacketProcess& rows);
// The player's seat options, the table's notices, the running win or loss, and call time.
void RegisterSeatNoticeRows(Veltrane_PacketProcess& rows);
