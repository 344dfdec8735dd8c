/*
 * Fills four tabs with a tournament's ranking, prizes, tables and blind levels. When a tab is
 * enabled it takes the tournament from the popup above it, connects its signal and sends its
 * request; its slot keeps the answer and sets the list's count, and the list calls
 * OnGetItemByIndex for the rows. Ranking and tables ask for a window of rows at a time through
 * RowWindow, while prizes and blinds make one request per showing. OnDisable disconnects the
 * signal, so data must be stored before SetCount and nothing is followed while a tab is hidden.
 */
#include "tournament/info/ingame/TournamentInGameTabs.h"

#include "framework/JQVariant.h"
#include "framework/SignalManager.h"
#include "framework/text/MoneyText.h"
#include "lobby/rows/SelectorRows.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"
#include "tournament/info/InformationLists.h"
#include "tournament/info/InformationRows.h"
#include "tournament/info/ingame/TournamentInfoInGamePopup.h"

REGISTER_BEHAVIOUR(TournamentPopupRankingTap);
REGISTER_BEHAVIOUR(TournamentPopupPrizeTap);
REGISTER_BEHAVIOUR(TournamentPopupTableListTap);
REGISTER_BEHAVIOUR(TournamentPopupBlindsTap);

using InformationLists::Mine;
using InformationLists::NewRow;
using InformationLists::Unfilled;

namespace {

// The prize tab makes a single request, from 0 to this bound, and does not ask for more on
// scrolling.
constexpr int kPrizeRows = 100;

// Null when no table is kept under the key, so each caller checks the result before using it.
std::shared_ptr<TableInfo> TableOf(int64_t gcKey) {
    TableInfoManager& tables = TableInfoManager::Instance();
    return tables.IsExistTableInfoByGCKey(gcKey) ? tables.GetTableInfoByGCKey(gcKey) : nullptr;
}

} // namespace

// --- Ranking ---

void TournamentPopupRankingTap::Awake() {
    _list.OnFillRow(this, &TournamentPopupRankingTap::OnGetItemByIndex);
}

void TournamentPopupRankingTap::OnEnable() {
    _popup = Root().GetBehaviourInParents<TournamentInfoInGamePopup>();
    if (!_popup)
        return;
    // The handle is kept so that OnDisable can stop the start: a tab left within this hundredth of
    // a second must not connect and request after it was hidden.
    _start = After(0.01, [this] { Begin(); });
}

void TournamentPopupRankingTap::Begin() {
    _tournamentIndex = _popup->GetTournamentIndex();
    // The old window and rows go before the new request, or rows of an earlier showing would mix
    // with the ones that arrive. The request comes last, when the tournament, the club number and
    // the signal it depends on are set.
    _window.Reset();
    _rankinglists.Clear();
    Unfilled(_list);
    const std::shared_ptr<TableInfo> table = TableOf(_popup->GetGCKey());
    _clubNumber = table ? table->clubNumber : 0;
    SignalManager::Connect(stringSignalGetTournamentEntryUpdate, this, &TournamentPopupRankingTap::slot_OnUpdate);
    _window.Request();
}

void TournamentPopupRankingTap::OnDisable() {
    _start.Stop();
    _subscription.End();
    _window.Reset();
    SignalManager::Disconnect(stringSignalGetTournamentEntryUpdate, this, &TournamentPopupRankingTap::slot_OnUpdate);
}

void TournamentPopupRankingTap::RequestRows(int first, int end) {
    InformationLists::RequestRanking(_subscription, _tournamentIndex, first, end, _clubNumber != 0);
}

// Goes by nickname, since the rows are matched on user_name. A player who entered more than once
// has several rows, and the highest entry_no wins: with entry 1 ranked 40 and entry 2 ranked 12
// the result is 12, whatever the order of the rows.
int32_t TournamentPopupRankingTap::GetMyRank() const {
    const std::shared_ptr<TableInfo> table = _popup ? TableOf(_popup->GetGCKey()) : nullptr;
    const auto seat = table ? table->GetMySeatInfo() : nullptr;
    // Without a seat there is no name to look for, which gives the same -1 as a name that is not
    // found.
    if (!seat || !seat->userInfo)
        return -1;
    const QString& me = seat->userInfo->nickName;
    int32_t rank = -1;
    int latest = -1;
    for (int index = 0; index < _rankinglists.Count(); ++index) {
        const P_MTT_InGame_Rank_Change& row = *_rankinglists.Find(index);
        if (row.user_name == me && row.entry_no > latest) {
            latest = row.entry_no;
            rank = row.ranking;
        }
    }
    return rank;
}

void TournamentPopupRankingTap::slot_OnUpdate(const JQVariant& bag) {
    const auto* push = Mine<P_MTT_InGame_Ranking_Change_INFO>(bag, "change_Info", _tournamentIndex);
    if (!push || !_subscription.IsRunning())
        return;
    // When Merge refuses the rows, the window, the rank and the list all stay as they were.
    if (!_rankinglists.Merge(push->s_idx, push->total_cnt, push->_Ranking_Detail_Info._detail_ranking))
        return;
    _window.OnPushed(push->s_idx, push->e_idx, push->total_cnt);
    // Worked out before SetCount, because each row is given _myRanking when it is built.
    _myRanking = GetMyRank();
    // The server's own figure stands while the player's row is not among those received.
    if (_myRanking >= 0)
        _popup->RefreshRank(_myRanking);
    _list.SetCount(_rankinglists.Count());
}

Node TournamentPopupRankingTap::OnGetItemByIndex(int index) {
    Node row;
    if (const P_MTT_InGame_Rank_Change* entry = _rankinglists.Find(index)) {
        row = NewRow(_list,
                     HasTwoPrizes(entry->prize_data) ? "Popup/Tournament/TourRankingRowTwoPrizes"
                                                     : "Popup/Tournament/TourRankingRow",
                     index);
        if (auto* item = row.GetBehaviour<gridItem_TournamentRankingListItem>())
            item->Set(index, *entry, _myRanking, _clubNumber);
    }
    // Told even when the row has not been received and an empty node is returned, so that
    // scrolling past the known rows still reaches the window.
    _window.OnRowShown(index);
    return row;
}

// --- Prizes ---

void TournamentPopupPrizeTap::Awake() {
    _list.OnFillRow(this, &TournamentPopupPrizeTap::OnGetItemByIndex);
    // Everything is hidden until the first push tells which of the groups apply to this
    // tournament.
    for (const Node& group : {objPrizePool, objScrollViewRoot, Node(textLiveEventTitle), objLiveEventInfo})
        group.SetActive(false);
}

void TournamentPopupPrizeTap::OnEnable() {
    auto* popup = Root().GetBehaviourInParents<TournamentInfoInGamePopup>();
    if (!popup)
        return;
    _tournamentIndex = popup->GetTournamentIndex();
    _detail_prize.clear();
    Unfilled(_list);
    SignalManager::Connect(stringSignalGetTournamentPrizeUpdate, this, &TournamentPopupPrizeTap::slot_OnUpdate);
    InformationLists::RequestPrizes(_subscription, _tournamentIndex, 0, kPrizeRows);
}

void TournamentPopupPrizeTap::OnDisable() {
    _subscription.End();
    SignalManager::Disconnect(stringSignalGetTournamentPrizeUpdate, this, &TournamentPopupPrizeTap::slot_OnUpdate);
}

void TournamentPopupPrizeTap::slot_OnUpdate(const JQVariant& bag) {
    const auto* push = Mine<P_MTT_Prize_Change_INFO>(bag, "change_Info", _tournamentIndex);
    if (!push || !_subscription.IsRunning())
        return;
    _detail_prize = push->datas;
    _textPrizePool.SetText(GlobalFunction::DisplayChipText(push->prize_pool, DataManager::MoneyType::Gold));
    // True puts the description in place of the prize list. A stage that is not the final, with no
    // live event payout, gives true: description and pool, no title. The final stage without such
    // a payout gives false: list and pool. A live event outside a multi-stage tournament gives
    // true: description and title, no pool.
    const bool description = push->live_event_payout || (push->is_multi_tour && !push->is_final_tour);
    objScrollViewRoot.SetActive(!description);
    objLiveEventInfo.SetActive(description);
    // A stage before the final shows its pool and what it leads to; a live event its package, without a pool.
    objPrizePool.SetActive(!description || push->is_multi_tour);
    textLiveEventTitle.SetActive(description && !push->is_multi_tour);
    textLiveEventTitle.SetText(push->title);
    textLiveEventDesc.SetText(push->desc);
    _list.SetCount(int(_detail_prize.size()));
}

Node TournamentPopupPrizeTap::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(_detail_prize.size()))
        return {};
    return InformationLists::PrizeRow(_list, _detail_prize[index], index);
}

// --- Tables ---

RowWindow::Shape TournamentPopupTableListTap::WindowShape() {
    // Current can be null, which counts as not being a table process and gives the larger size of
    // 80.
    const DesktopLink* desktop = DesktopLink::Current();
    return {.size = desktop && desktop->IsTableProcess() ? 60 : 80,
            .step = 15,
            .unlockSeconds = 1,
            .firstSize = 40,
            .minTotal = 60,
            .movesOnRowShown = false,
            .topSize = 60,
            .oneStep = true};
}

void TournamentPopupTableListTap::Awake() {
    _list.OnFillRow(this, &TournamentPopupTableListTap::OnGetItemByIndex);
    // Hiding the detail brings the list back: the detail alone going would leave the tab blank, with no way back.
    _tournamentPlayerInfoInTable->SetOnHide(Guarded([this] { ToggleTableInfo(); }));
}

void TournamentPopupTableListTap::OnEnable() {
    auto* popup = Root().GetBehaviourInParents<TournamentInfoInGamePopup>();
    if (!popup)
        return;
    // The tab may have been left with the detail open; each showing starts from the list again.
    _tournamentPlayerInfoInTable->SetActive(false);
    _list.SetActive(true);
    _tournamentIndex = popup->GetTournamentIndex();
    _clubNumber = popup->GetClubNumber();
    _window.Reset();
    // The stream is bound to the tournament before _window.Request, whose callback asks through
    // _tables.
    _tables.Reset(_tournamentIndex);
    Unfilled(_list);
    _textTableLeft.SetText({});
    SignalManager::Connect(stringSignalGetTournamentTableUpdate, this, &TournamentPopupTableListTap::slot_OnUpdate);
    _window.Request();
}

void TournamentPopupTableListTap::OnDisable() {
    _tables.End();
    _window.Reset();
    SignalManager::Disconnect(stringSignalGetTournamentTableUpdate, this, &TournamentPopupTableListTap::slot_OnUpdate);
}

void TournamentPopupTableListTap::slot_OnUpdate(const JQVariant& bag) {
    // The count alone: the tab's caption says what it counts.
    if (const auto* push = _tables.Take(bag, _textTableLeft, "{0}")) {
        _window.OnPushed(push->s_idx, push->e_idx, push->total_cnt);
        _list.SetCount(_tables.Rows().Count());
    }
}

Node TournamentPopupTableListTap::OnGetItemByIndex(int index) {
    _window.OnRowShown(index);
    const P_MTT_Table_Change* table = _tables.Rows().Find(index);
    if (!table)
        return {};
    return InformationLists::TableRow(
        _list, *table, index, Guarded([this](int32_t number, int32_t least, int32_t most, int32_t players) {
            // Set comes first, while the detail is still hidden and so does not subscribe.
            // ToggleTableInfo then activates it, and its OnEnable asks for the table just set.
            _tournamentPlayerInfoInTable->Set(_tournamentIndex, number, least, most, players, _clubNumber);
            ToggleTableInfo();
        }));
}

// Exactly one of list and detail is active afterwards. Both a click on a row and the detail's own
// hiding come through here, so neither may change the detail's active state beforehand, or the
// toggle would turn the wrong way.
void TournamentPopupTableListTap::ToggleTableInfo() {
    const bool detail = !_tournamentPlayerInfoInTable->IsActive();
    _tournamentPlayerInfoInTable->SetActive(detail);
    _list.SetActive(!detail);
}

// --- Blinds ---

void TournamentPopupBlindsTap::Awake() {
    _list.OnFillRow(this, &TournamentPopupBlindsTap::OnGetItemByIndex);
}

void TournamentPopupBlindsTap::OnEnable() {
    auto* popup = Root().GetBehaviourInParents<TournamentInfoInGamePopup>();
    if (!popup)
        return;
    _tournamentIndex = popup->GetTournamentIndex();
    _gcKey = popup->GetGCKey();
    SignalManager::Connect(stringSignalGetTournamentBlindUpdate, this, &TournamentPopupBlindsTap::slot_OnUpdate);
    // A single question with a single answer: there is no subscription to end, and OnDisable
    // merely disconnects.
    NetworkManager::Instance().lcs_tgm_P_MTT_Blinds_Start_REQ(_tournamentIndex);
}

void TournamentPopupBlindsTap::OnDisable() {
    SignalManager::Disconnect(stringSignalGetTournamentBlindUpdate, this, &TournamentPopupBlindsTap::slot_OnUpdate);
}

void TournamentPopupBlindsTap::slot_OnUpdate(const JQVariant& bag) {
    const auto* answer = Mine<P_MTT_Blinds_Start_RES>(bag, "info_res", _tournamentIndex);
    if (!answer)
        return;
    const std::shared_ptr<TableInfo> table = TableOf(_gcKey);
    if (!table)
        return;
    // The level is read from the table when the answer arrives and then passed to every row; it is
    // not read again until the next answer. If the table is gone by then, the answer is dropped
    // whole.
    _currentLevel = table->currentLevel;
    _blinds = InformationLists::TakeBlinds(*answer);
    _list.SetCount(int(_blinds.levels.size()));
}

Node TournamentPopupBlindsTap::OnGetItemByIndex(int index) {
    return InformationLists::BlindRow(_list, _blinds, index, _currentLevel);
}
