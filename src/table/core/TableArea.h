#pragma once

class Veltrane_PacketProcess;

// Adds the rows that enter, seat and leave a table, and tells the connection how to find and remove tables.
void RegisterTableArea(Veltrane_PacketProcess& rows);
