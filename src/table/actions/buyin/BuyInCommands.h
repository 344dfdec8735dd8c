#pragma once

// Bringing chips to a table of any kind.

#include <cstdint>

class Command;
class Veltrane_PacketProcess;
struct P_Buyin_CMD;
struct P_Buyin_RES;

void RegisterBuyInRows(Veltrane_PacketProcess& rows);

struct Cmd_P_Buyin_CMD {
    static void Run(const P_Buyin_CMD& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Buyin_RES {
    static void Run(const P_Buyin_RES& info, int64_t gcKey, Command* command);
};
