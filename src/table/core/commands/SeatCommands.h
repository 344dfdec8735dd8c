#pragma once

// Who sits where. The first two serve every kind of table, the others Hold'em and Omaha.

#include <cstdint>

class Command;
class Veltrane_PacketProcess;
struct P_Blind_Seat_INFO;
struct P_DeadBlind_Seat_INFO;
struct P_Dealer_Seat_INFO;
struct P_Seat_INFO;
struct P_Seat_RES;
struct P_Sit_Play_INFO;
struct P_Table_Data_INFO;

void RegisterSeatRows(Veltrane_PacketProcess& rows);

struct Cmd_P_Seat_RES {
    static void Run(const P_Seat_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Seat_INFO {
    static void Run(const P_Seat_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Sit_Play_INFO {
    static void Run(const P_Sit_Play_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Dealer_Seat_INFO {
    static void Run(const P_Dealer_Seat_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Blind_Seat_INFO {
    static void Run(const P_Blind_Seat_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_DeadBlind_Seat_INFO {
    static void Run(const P_DeadBlind_Seat_INFO& info, int64_t gcKey, Command* command);
};

// The snapshot of a table that the player enters or comes back to.
struct Cmd_P_Table_Data_INFO {
    static void Run(const P_Table_Data_INFO& info, int64_t gcKey, Command* command);
};
