#pragma once

class GameTable;
class TableInfo;
struct P_Buyin_INFO;

// Shows the seat's new stack and asks for the balance again, or tells why the chips were refused.
void ApplyBuyinResult(const TableInfo& table, const GameTable& view, const P_Buyin_INFO& info);
