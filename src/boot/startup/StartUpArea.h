#pragma once

class Veltrane_PacketProcess;
struct SessionHooks;

// The answers that the start-up and the app's pauses wait for, and what the connection needs of the start-up.
void RegisterStartUpRows(Veltrane_PacketProcess& rows);
void RegisterStartUpHooks(SessionHooks& hooks);
