/*
 * Turns a tournament's answers and pushes into list rows, and sends the requests that open and
 * close its streams. Blind levels go through TakeBlinds, which settles the pause, and BlindRow
 * then draws them by index. Each request for a window first hands the matching end request to a
 * Subscription. The table stream holds the tournament number, rows and subscription together:
 * Reset names the tournament, Request asks for a window, and Take accepts pushes only while the
 * subscription runs.
 */
#include "tournament/info/InformationLists.h"

#include "lobby/rows/SelectorRows.h"
#include "net/NetworkManager.h"
#include "tournament/info/InformationRows.h"

namespace InformationLists {

namespace {

constexpr int32_t kFirstDayDepth = 10;

} // namespace

void Unfilled(const ListView& list) {
    list.SetCount(0);
    list.Set("count", -1);
}

Node NewRow(const ListView& list, const QString& path, int index) {
    const Node row = list.NewRow(path);
    row.SetName(path.section('/', -1) + "_" + QString::number(index));
    return row;
}

// With pauseLevel 3, the levels 1, 2, 2 (break), 3 become 1, 2, pause, 3: the break is erased at
// position 2, level 3 slides into its place, and the blank row goes in ahead of it.
std::vector<_s_blind> WithPause(std::vector<_s_blind> levels, int32_t pauseLevel) {
    bool inserted = false;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].level == pauseLevel - 1 && levels[i].break_time)
            levels.erase(levels.begin() + std::ptrdiff_t(i));
        // The size is tested again because the erase above may have removed the last element.
        if (i < levels.size() && levels[i].level == pauseLevel && !inserted) {
            // The blank entry's level of 0 is what BlindRow reads as a pause.
            levels.insert(levels.begin() + std::ptrdiff_t(i), _s_blind{});
            inserted = true;
            // Steps over the level just pushed back by the insert, which would otherwise be
            // visited twice.
            ++i;
        }
    }
    return levels;
}

BlindLevels TakeBlinds(const P_MTT_Blinds_Start_RES& answer) {
    // The day counts up as step_depth counts down: 10 gives day 1, 8 gives day 3, and 0 gives 11,
    // the final.
    return {.levels = answer.pause_blind_level > 0 ? WithPause(answer.lists, answer.pause_blind_level) : answer.lists,
            .pauseDay = kFirstDayDepth + 1 - answer.step_depth};
}

Node BlindRow(const ListView& list, const BlindLevels& blinds, int index, int32_t currentLevel) {
    if (index < 0 || index >= int(blinds.levels.size()))
        return {};
    const _s_blind& level = blinds.levels[index];
    const Node row = NewRow(list, "Popup/Tournament/TourInfoBlindRow", index);
    if (auto* item = row.GetBehaviour<gridItem_Info_Blind>())
        item->Set(index, level.level, level.sb, level.bb, level.ante, 0, level.interval, level.break_time,
                  level.level == 0, currentLevel, blinds.pauseDay);
    return row;
}

Node TableRow(const ListView& list, const P_MTT_Table_Change& table, int index,
              std::function<void(int32_t number, int32_t minStack, int32_t maxStack, int32_t players)> onClick) {
    const Node row = NewRow(list, "Lobby/rows/TournamentTableRow", index);
    if (auto* item = row.GetBehaviour<gridItem_Info_Table>())
        item->Set(table.user_cnt, table.table_no, table.min_stack, table.max_stack, std::move(onClick));
    return row;
}

Node PrizeRow(const ListView& list, const _s_prize_info& prize, int index) {
    const Node row = NewRow(
        list, HasTwoPrizes(prize) ? "Popup/Tournament/TourInfoPrizeRowTwoPrizes" : "Popup/Tournament/TourInfoPrizeRow",
        index);
    if (auto* item = row.GetBehaviour<gridItem_Info_Prize>())
        item->Set(index, prize);
    return row;
}

void RequestRanking(Subscription& subscription, int32_t tourNo, int first, int end, bool club) {
    subscription.Begin([tourNo](NetworkManager& network) { network.lcs_tgm_P_MTT_InGame_Ranking_End_REQ(tourNo); });
    NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Ranking_REQ(tourNo, first, end, club);
}

void RequestPrizes(Subscription& subscription, int32_t tourNo, int first, int end) {
    subscription.Begin([tourNo](NetworkManager& network) { network.lcs_tgm_P_MTT_Prize_End_REQ(tourNo); });
    NetworkManager::Instance().lcs_tgm_P_MTT_Prize_Start_REQ(tourNo, first, end);
}

} // namespace InformationLists

void TournamentTableStream::Reset(int32_t tourNo) {
    _tourNo = tourNo;
    _rows.Clear();
}

void TournamentTableStream::Request(int first, int end) {
    // The end request keeps its own copy of the number, so it still names the tournament it was
    // opened for after Reset has changed _tourNo.
    const int32_t number = _tourNo;
    _subscription.Begin([number](NetworkManager& network) { network.lcs_tgm_P_MTT_InGame_Tables_End_REQ(number); });
    NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Tables_REQ(number, first, end);
}

const P_MTT_InGame_Tables_Change_INFO* TournamentTableStream::Take(const JQVariant& bag, const Label& tablesLeft,
                                                                   const QString& format) {
    const auto* push = InformationLists::Mine<P_MTT_InGame_Tables_Change_INFO>(bag, "change_Info", _tourNo);
    // A push that arrives after End changes neither the label nor the rows.
    if (!push || !_subscription.IsRunning())
        return nullptr;
    tablesLeft.SetText(Format(format, push->total_cnt));
    return _rows.Merge(push->s_idx, push->total_cnt, push->datas) ? push : nullptr;
}
