#pragma once

class Veltrane_PacketProcess;

// The login server's two messages that carry the player's settings.
void RegisterSettingRows(Veltrane_PacketProcess& rows);
