#pragma once

class Veltrane_PacketProcess;

// Emoticons, phrases and the answer to a chat text.
void RegisterCommunityRows(Veltrane_PacketProcess& rows);
