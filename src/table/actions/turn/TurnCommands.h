#pragma once

// The player's part in a Hold'em or Omaha hand: prompts, the answers to what the player sent, and every seat's action.

#include <cstdint>

class Command;
class Veltrane_PacketProcess;
struct P_Blind_CMD;
struct P_Blind_RES;
struct P_CardHand_INFO;
struct P_Select_CMD;
struct P_Select_INFO;
struct P_Select_RES;
struct P_Select_Reserve_INFO;
struct P_Show_PCard_Open_CMD;
struct P_Show_PCard_Open_RES;
struct P_Show_Rabbit_Card_INFO;
struct P_Stage_End_Complete_RES;
struct P_Timeout_RES;

void RegisterTurnRows(Veltrane_PacketProcess& rows);

// The player's turn.
struct Cmd_P_Select_CMD {
    static void Run(const P_Select_CMD& info, int64_t gcKey, Command* command);
};

// A seat has acted, the player's own included.
struct Cmd_P_Select_INFO {
    static void Run(const P_Select_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Select_RES {
    static void Run(const P_Select_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Select_Reserve_INFO {
    static void Run(const P_Select_Reserve_INFO& info, int64_t gcKey, Command* command);
};

// A blind is posted without asking the player.
struct Cmd_P_Blind_CMD {
    static void Run(const P_Blind_CMD& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Blind_RES {
    static void Run(const P_Blind_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Timeout_RES {
    static void Run(const P_Timeout_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Show_PCard_Open_CMD {
    static void Run(const P_Show_PCard_Open_CMD& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Show_PCard_Open_RES {
    static void Run(const P_Show_PCard_Open_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Show_Rabbit_Card_INFO {
    static void Run(const P_Show_Rabbit_Card_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_CardHand_INFO {
    static void Run(const P_CardHand_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Stage_End_Complete_RES {
    static void Run(const P_Stage_End_Complete_RES& info, int64_t gcKey, Command* command);
};
