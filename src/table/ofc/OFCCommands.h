#pragma once

class Veltrane_PacketProcess;

// The commands of a table's Open-face Chinese channel.
void RegisterOpenFaceRows(Veltrane_PacketProcess& rows);
