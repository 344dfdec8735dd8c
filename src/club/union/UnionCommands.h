#pragma once

class Veltrane_PacketProcess;

// The answers and the push about a club's union.
void RegisterUnionRows(Veltrane_PacketProcess& rows);
