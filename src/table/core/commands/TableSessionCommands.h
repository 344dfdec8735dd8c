#pragma once

// The commands of a stay at a table, from the game server's address to the closing of the tunnel.

#include <cstdint>
#include <memory>

class Command;
class TableInfo;
class Veltrane_PacketProcess;
struct P_App_GS_BackGround_RES;
struct P_App_GS_Front_RES;
struct P_Close_RES;
struct P_Connect_RES;
struct P_Connect_Version_RES;
struct P_GCS_Error_INFO;
struct P_GS_Info_RES;
struct P_Login_INFO;
struct P_Option_INFO;
struct P_Play_Option_INFO;
struct P_Table_Enter_Complete_INFO;
struct P_Table_Enter_Start_INFO;
struct P_Table_Leave_Complete_INFO;
struct P_User_Currency_INFO;

void RegisterTableSessionRows(Veltrane_PacketProcess& rows);
// Once the record has its game's options: gives the table its view, or brings the one that it has to the front.
void PresentEnteredTable(const std::shared_ptr<TableInfo>& table);

// The login server names the game server of each slot that is waiting for one.
struct Cmd_P_GS_Info_RES {
    static void Run(const P_GS_Info_RES& info);
};

struct Cmd_P_CONNECT_RES {
    static void Run(const P_Connect_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Connect_Version_RES {
    static void Run(const P_Connect_Version_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_LOGIN_INFO {
    static void Run(const P_Login_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_GCS_Error_INFO {
    static void Run(const P_GCS_Error_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_CLOSE_RES {
    static void Run(const P_Close_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Table_Enter_Start_INFO {
    static void Run(const P_Table_Enter_Start_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Option_INFO {
    static void Run(const P_Option_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Play_Option_INFO {
    static void Run(const P_Play_Option_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Table_Enter_Complete_INFO {
    static void Run(const P_Table_Enter_Complete_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_Table_Leave_Complete_INFO {
    static void Run(const P_Table_Leave_Complete_INFO& info, int64_t gcKey, Command* command);
};

struct Cmd_P_App_GS_BackGround_RES {
    static void Run(const P_App_GS_BackGround_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_App_GS_Front_RES {
    static void Run(const P_App_GS_Front_RES& info, int64_t gcKey, Command* command);
};

struct Cmd_P_User_Currency_INFO {
    static void Run(const P_User_Currency_INFO& info, int64_t gcKey, Command* command);
};
