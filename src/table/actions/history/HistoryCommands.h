#pragma once

class Veltrane_PacketProcess;

// Finished hands reach the table's store as they end, or when the player asks for the history, which then opens.
void RegisterHistoryRows(Veltrane_PacketProcess& rows);
