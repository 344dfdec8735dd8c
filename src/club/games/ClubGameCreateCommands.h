#pragma once

class Veltrane_PacketProcess;

// The answers to creating a club ring game and to its presets.
void RegisterClubGameCreateRows(Veltrane_PacketProcess& rows);
