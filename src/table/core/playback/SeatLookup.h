#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class GameTable;
class PlayerSeat;
class SeatInfo;
class TableInfo;
class UserInfo;
struct P_Ante_INFO;

// An occupied seat, as a message names it. It is good until the next wait, since the ring may turn or empty.
struct OccupiedSeat {
    std::shared_ptr<SeatInfo> record;
    std::shared_ptr<UserInfo> player;
    PlayerSeat* view = nullptr;
    int displayIndex = -1;

    explicit operator bool() const { return view != nullptr; }
};

// False for a seat that has been vacated, and for one that the table does not have, which is logged.
OccupiedSeat FindOccupiedSeat(const GameTable& tableView, int realSeatIndex);
// The player in the record, drawn or not: a stack that the server sends belongs to the record even while its seat has
// no view. None for an empty seat, and for one that the table does not have, which is logged.
std::shared_ptr<UserInfo> FindSeatedPlayer(const TableInfo& table, int realSeatIndex);

// Replaces the cards in the seat's record.
void StoreHoleCards(const GameTable& tableView, SeatInfo& seat, const std::vector<uint16_t>& cardValues);
// Notes each seat's ante and what is left of its stack, without drawing either.
void StoreAntes(const GameTable& tableView, const P_Ante_INFO& info);
