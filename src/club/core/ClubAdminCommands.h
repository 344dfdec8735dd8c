#pragma once

class TableInfo;
class Veltrane_PacketProcess;
struct P_Club_Data_INFO;

// The answers of the club administration's requests, and the push of a club table's settings.
void RegisterClubAdminRows(Veltrane_PacketProcess& rows);

// A club table's host, rules and running state. The expiry is set only once the game has started.
void ApplyClubTableData(TableInfo& table, const P_Club_Data_INFO& info);
