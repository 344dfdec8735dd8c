#pragma once

// What the lists of a tournament's information share, in the lobby and at its table: how a list waits for its first
// answer, how its rows are named, which pushes are the tournament's own, and the stream of its tables.

#include "engine/Widgets.h"
#include "framework/JQVariant.h"
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentInfoMessages.h"

#include <functional>

namespace InformationLists {

// The push or answer of this tournament under that key, or null: the streams of other screens share the signals, and
// another tournament's rows and figures would show in this one's tabs.
template <class Message>
const Message* Mine(const JQVariant& bag, const char* key, int32_t tourNo) {
    if (!bag.Holds<Message>(key))
        return nullptr;
    const Message* message = bag.GetObject<Message>(key);
    return message->tour_no == tourNo ? message : nullptr;
}

// No rows, and no empty state until the first answer says so.
void Unfilled(const ListView& list);

// A row named after its template and index, such as TournamentTableRow_3.
Node NewRow(const ListView& list, const QString& path, int index);

// A multi-day stage pauses at a level: the break before it gives way to one pause row in front of that level.
std::vector<_s_blind> WithPause(std::vector<_s_blind> levels, int32_t pauseLevel);

// The blind levels of an answer, with the pause in place, and the day its pause row names.
struct BlindLevels {
    std::vector<_s_blind> levels;
    int32_t pauseDay = 0;
};
BlindLevels TakeBlinds(const P_MTT_Blinds_Start_RES& answer);

// The row of a blind level; `currentLevel` is the level being played (0 where none is marked).
Node BlindRow(const ListView& list, const BlindLevels& blinds, int index, int32_t currentLevel);

// The row of a table, answering a click with the table's number, its smallest and largest stacks and its players.
Node TableRow(const ListView& list, const P_MTT_Table_Change& table, int index,
              std::function<void(int32_t number, int32_t minStack, int32_t maxStack, int32_t players)> onClick);

// The row of a payout, with the second prize's columns where it has one.
Node PrizeRow(const ListView& list, const _s_prize_info& prize, int index);

// Asks for a window of the ranking, or of the payouts, keeping the stream open until `subscription` ends.
void RequestRanking(Subscription& subscription, int32_t tourNo, int first, int end, bool club);
void RequestPrizes(Subscription& subscription, int32_t tourNo, int first, int end);

} // namespace InformationLists

// A tournament's tables, a window at a time, while a list shows them.
class TournamentTableStream {
public:
    void Reset(int32_t tourNo);
    void End() { _subscription.End(); }
    void Request(int first, int end);
    // The push, once its rows are taken in, if it is this tournament's while the stream runs. The count of tables
    // left shows even when its rows cannot be taken in, in `format` ("{0}" the count).
    const P_MTT_InGame_Tables_Change_INFO* Take(const JQVariant& bag, const Label& tablesLeft, const QString& format);

    const PushedRows<P_MTT_Table_Change>& Rows() const { return _rows; }

private:
    int32_t _tourNo = -1;
    PushedRows<P_MTT_Table_Change> _rows;
    Subscription _subscription;
};
