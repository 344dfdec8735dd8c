/*
 * Fills four tabs of a tournament's information: blinds, entries, prizes and tables. Each takes
 * the tournament from the popup in OnEnable, connects its signal and only then asks the server,
 * and disconnects in OnDisable. The blinds come whole in one answer. The other three work with a
 * window of rows: a push is merged into the stored rows, the window is told its range, and the
 * list gets the new count. The list then calls OnGetItemByIndex for a row, which reports the index
 * back to the window.
 */
#include "tournament/info/InformationListPanels.h"

#include "engine/services/Terms.h"
#include "framework/JQVariant.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "lobby/rows/SelectorRows.h"
#include "net/NetworkManager.h"
#include "tournament/info/InformationLists.h"
#include "tournament/info/InformationRows.h"
#include "tournament/info/TournamentInformationPopup.h"
#include "tournament/info/TournamentPlayerInfoInTable.h"

REGISTER_BEHAVIOUR(Information_BlindPanel);
REGISTER_BEHAVIOUR(Information_EntriesPanel);
REGISTER_BEHAVIOUR(Information_PrizePanel);
REGISTER_BEHAVIOUR(Information_TablesPanel);

using InformationLists::Mine;
using InformationLists::NewRow;
using InformationLists::Unfilled;

// --- Blinds ---

void Information_BlindPanel::Awake() {
    _list.OnFillRow(this, &Information_BlindPanel::OnGetItemByIndex);
}

void Information_BlindPanel::OnEnable() {
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (!popup || popup->GetTournamentIndex() < 0)
        return;
    // Kept while hidden, but not for another tournament.
    if (popup->GetTournamentIndex() != _tournamentIndex) {
        _tournamentIndex = popup->GetTournamentIndex();
        _blinds = {};
        Unfilled(_list);
    }
    SignalManager::Connect(stringSignalGetTournamentBlindUpdate, this, &Information_BlindPanel::slot_OnUpdate);
    // Asked at each showing, even when the levels kept from the last one are still in the list;
    // the answer then replaces them.
    NetworkManager::Instance().lcs_tgm_P_MTT_Blinds_Start_REQ(_tournamentIndex);
}

// There is no stream to end here, only the signal, and the levels are left in place for the next
// showing.
void Information_BlindPanel::OnDisable() {
    SignalManager::Disconnect(stringSignalGetTournamentBlindUpdate, this, &Information_BlindPanel::slot_OnUpdate);
}

void Information_BlindPanel::slot_OnUpdate(const JQVariant& bag) {
    // Mine is given the key and the number of this tab's tournament; when it returns null the
    // levels stay as they are.
    const auto* answer = Mine<P_MTT_Blinds_Start_RES>(bag, "info_res", _tournamentIndex);
    if (!answer)
        return;
    _blinds = InformationLists::TakeBlinds(*answer);
    // The count is set after the levels are stored, because the rows are built from _blinds.
    _list.SetCount(int(_blinds.levels.size()));
}

Node Information_BlindPanel::OnGetItemByIndex(int index) {
    return InformationLists::BlindRow(_list, _blinds, index, 0);
}

// --- Entries ---

void Information_EntriesPanel::Awake() {
    _list.OnFillRow(this, &Information_EntriesPanel::OnGetItemByIndex);
}

void Information_EntriesPanel::OnEnable() {
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (!popup || popup->GetTournamentIndex() < 0)
        return;
    // Unlike the blinds, the ranking starts empty at each showing, even for the same tournament.
    _tournamentIndex = popup->GetTournamentIndex();
    _clubNumber = popup->GetClubNumber();
    _window.Reset();
    _rankinglists.Clear();
    Unfilled(_list);
    _goAbnormally.SetActive(false);
    // The dashes stand until the first push brings the figures.
    for (const Label& text : {_textLargestStack, _textAverageStack, _textSmallestStack, _textTotal})
        text.SetText("-");
    // The slot is connected before the window asks, so that it is listening when the first push
    // comes.
    SignalManager::Connect(stringSignalGetTournamentEntryUpdate, this, &Information_EntriesPanel::slot_OnUpdate);
    _window.Request();
}

void Information_EntriesPanel::OnDisable() {
    // The stream ends and the window forgets its range together, so the next showing starts its
    // requests from the beginning.
    _subscription.End();
    _window.Reset();
    SignalManager::Disconnect(stringSignalGetTournamentEntryUpdate, this, &Information_EntriesPanel::slot_OnUpdate);
}

// Asks for the ranking rows in the range given. The last argument tells whether the popup was
// opened with a club, that is, with a club number other than 0.
void Information_EntriesPanel::RequestRows(int first, int end) {
    InformationLists::RequestRanking(_subscription, _tournamentIndex, first, end, _clubNumber != 0);
}

void Information_EntriesPanel::slot_OnUpdate(const JQVariant& bag) {
    const auto* push = Mine<P_MTT_InGame_Ranking_Change_INFO>(bag, "change_Info", _tournamentIndex);
    // A push may still arrive when no stream is running; it is dropped, so that it cannot fill a
    // list that was just emptied.
    if (!push || !_subscription.IsRunning())
        return;
    // These figures describe the whole tournament, not the rows pushed. They are therefore written
    // before the merge, and a push whose rows are refused still updates them.
    _textLargestStack.SetText(GlobalFunction::GroupDigits(push->largest));
    _textAverageStack.SetText(GlobalFunction::GroupDigits(push->avgerage));
    _textSmallestStack.SetText(GlobalFunction::GroupDigits(push->smallest));
    _goAbnormally.SetActive(push->is_abnormally);
    _textTotal.SetText(QString::number(push->total_cnt));
    if (!_rankinglists.Merge(push->s_idx, push->total_cnt, push->_Ranking_Detail_Info._detail_ranking))
        return;
    // Reached only when the merge took the rows. The count comes last, as the rows are then built
    // from the merged ranking.
    _window.OnPushed(push->s_idx, push->e_idx, push->total_cnt);
    _list.SetCount(_rankinglists.Count());
}

Node Information_EntriesPanel::OnGetItemByIndex(int index) {
    // The list may ask for an index whose entry has not come yet. Find then gives null and the row
    // stays an empty node.
    const P_MTT_InGame_Rank_Change* entry = _rankinglists.Find(index);
    Node row;
    if (entry) {
        // An entry with two prizes needs another row layout, so the prefab is chosen for each
        // entry and not once for the list.
        row = NewRow(_list,
                     HasTwoPrizes(entry->prize_data) ? "Popup/Tournament/TourInfoEntryRowTwoPrizes"
                                                     : "Popup/Tournament/TourInfoEntryRow",
                     index);
        if (auto* item = row.GetBehaviour<gridItem_Info_Entry>())
            item->Set(index, *entry);
    }
    // Reported for a missing entry too: the window has to learn which indices are on view even
    // where there is no row to show.
    _window.OnRowShown(index);
    return row;
}

// --- Prizes ---

void Information_PrizePanel::Awake() {
    _list.OnFillRow(this, &Information_PrizePanel::OnGetItemByIndex);
    _goQuestionMark.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowTournamentPayOutPopup(payoutPercent);
    });
    // The popup is closed before the structure of the target tournament is asked for. The number
    // is read at the click; the button is hidden until a push has set it.
    _goTargetTourny.OnClick(this, [this] {
        UIUtil::PlayClick();
        if (Tournament_InformationPopup* popup = Tournament_InformationPopup::Find())
            popup->ClosePopup();
        NetworkManager::Instance().lcs_tgm_P_MTT_Tour_Struct_Info_REQ(_targetTournyNum);
    });
}

void Information_PrizePanel::OnEnable() {
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (!popup || popup->GetTournamentIndex() < 0)
        return;
    _tournamentIndex = popup->GetTournamentIndex();
    _window.Reset();
    // Rows, flags and groups all go back to their empty state, so nothing of the tournament shown
    // before remains while the first push is awaited.
    _lists.Clear();
    Unfilled(_list);
    _isLiveEvent = _isMultiDay = _isMultiDayFinal = false;
    payoutPercent = 0;
    for (const Node& group : {objPrizePool, objLiveEventInfo, _objMultidayEventInfo, Node(_goTargetTourny),
                              Node(_goQuestionMark), Node(textLiveEventTitle)})
        group.SetActive(false);
    objScrollViewRoot.SetActive(true);
    SignalManager::Connect(stringSignalGetTournamentPrizeUpdate, this, &Information_PrizePanel::slot_OnUpdate);
    _window.Request();
}

void Information_PrizePanel::OnDisable() {
    _subscription.End();
    _window.Reset();
    SignalManager::Disconnect(stringSignalGetTournamentPrizeUpdate, this, &Information_PrizePanel::slot_OnUpdate);
}

void Information_PrizePanel::RequestRows(int first, int end) {
    InformationLists::RequestPrizes(_subscription, _tournamentIndex, first, end);
}

void Information_PrizePanel::ShowQuestionMark() {
    _goQuestionMark.SetActive(payoutPercent != 0 && !_isLiveEvent && (_isMultiDay || !_isMultiDayFinal));
}

void Information_PrizePanel::slot_OnUpdate(const JQVariant& bag) {
    // As with the entries, messages that come without a running stream are dropped. This covers
    // the answer as well as the pushes.
    if (!_subscription.IsRunning())
        return;
    if (const auto* answer = Mine<P_MTT_Prize_Start_RES>(bag, "info_res", _tournamentIndex)) {
        payoutPercent = answer->prize_question_mark;
        ShowQuestionMark();
    } else if (const auto* push = Mine<P_MTT_Prize_Change_INFO>(bag, "change_Info", _tournamentIndex)) {
        UpdateChangeInfo(*push);
    }
}

void Information_PrizePanel::UpdateChangeInfo(const P_MTT_Prize_Change_INFO& push) {
    _isLiveEvent = push.live_event_payout;
    _isMultiDay = push.is_multi_tour;
    _isMultiDayFinal = push.is_final_tour;
    // Hidden on each push and shown again only in the multi-day branch, which also sets the number
    // that the button uses.
    _goTargetTourny.SetActive(false);
    const QString pool = GlobalFunction::DisplayChipText(push.prize_pool, DataManager::MoneyType::Gold);

    // A live event, or a stage before the final, shows a description in place of the prize list.
    // For a push with both flags set, the multi-day branch wins because it is tested first.
    if (_isLiveEvent || (_isMultiDay && !_isMultiDayFinal)) {
        _goQuestionMark.SetActive(false);
        objScrollViewRoot.SetActive(false);
        if (_isMultiDay) {
            // A stage before the final pays its winners a seat in the next one.
            _objMultidayEventInfo.SetActive(true);
            objPrizePool.SetActive(true);
            objLiveEventInfo.SetActive(false);
            _textPrizePool.SetText(pool);
            textTargetTourName.SetText(push.target_tour_name);
            _targetTournyNum = push.target_tour_no;
            _textMultidayInfo.SetText(push.desc);
            _goTargetTourny.SetActive(true);
        } else {
            _objMultidayEventInfo.SetActive(false);
            objPrizePool.SetActive(false);
            objLiveEventInfo.SetActive(true);
            textLiveEventTitle.SetActive(true);
            textLiveEventTitle.SetText(push.title);
            textLiveEventDesc.SetText(push.desc);
        }
        // No rows are merged here, yet the window is told the range and the total of the push,
        // just as for a list of prizes.
        _window.OnPushed(push.s_idx, push.e_idx, push.total_cnt);
        return;
    }
    // This path and the two branches above each set all three groups and the scroll view. A push
    // that changes the kind of tournament therefore leaves no group of the former kind on screen.
    objPrizePool.SetActive(true);
    objScrollViewRoot.SetActive(true);
    objLiveEventInfo.SetActive(false);
    _objMultidayEventInfo.SetActive(false);
    _textPrizePool.SetText(pool);
    // The answer that sets the mark comes before the first push that says which stage this is: settled only there, the
    // final stage of a multi-day tournament would offer a payout table that it does not have.
    ShowQuestionMark();
    // When the rows are refused, only the window and the list are passed over; the pool and the
    // groups above are already up to date.
    if (!_lists.Merge(push.s_idx, push.total_cnt, push.datas))
        return;
    _window.OnPushed(push.s_idx, push.e_idx, push.total_cnt);
    _list.SetCount(_lists.Count());
}

Node Information_PrizePanel::OnGetItemByIndex(int index) {
    Node row;
    // Same rule as for the entries: an index without a prize gives an empty node but is still
    // reported to the window.
    if (const _s_prize_info* prize = _lists.Find(index))
        row = InformationLists::PrizeRow(_list, *prize, index);
    _window.OnRowShown(index);
    return row;
}

// --- Tables ---

void Information_TablesPanel::Awake() {
    _list.OnFillRow(this, &Information_TablesPanel::OnGetItemByIndex);
}

void Information_TablesPanel::OnEnable() {
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (!popup || popup->GetTournamentIndex() < 0)
        return;
    _tournamentIndex = popup->GetTournamentIndex();
    _clubNumber = popup->GetClubNumber();
    _window.Reset();
    // _tables is given the number here, which is why the slot passes only the bag and no number to
    // Take.
    _tables.Reset(_tournamentIndex);
    Unfilled(_list);
    _textTotal.SetText({});
    // Closed at each showing and again on hiding, so the players of a table opened earlier do not
    // stay over a new list.
    _tournamentPlayerInfoInTable->SetActive(false);
    SignalManager::Connect(stringSignalGetTournamentTableUpdate, this, &Information_TablesPanel::slot_OnUpdate);
    _window.Request();
}

void Information_TablesPanel::OnDisable() {
    _tables.End();
    _window.Reset();
    _tournamentPlayerInfoInTable->SetActive(false);
    SignalManager::Disconnect(stringSignalGetTournamentTableUpdate, this, &Information_TablesPanel::slot_OnUpdate);
}

void Information_TablesPanel::slot_OnUpdate(const JQVariant& bag) {
    // "12 tables left": the count, a blank and the words.
    if (const auto* push = _tables.Take(bag, _textTotal, "{0} " + Terms::Get("mtt_tables_tableleft"))) {
        // Reached only when Take accepted the push. The window learns the range first, then the
        // list gets the count of the rows now stored.
        _window.OnPushed(push->s_idx, push->e_idx, push->total_cnt);
        _list.SetCount(_tables.Rows().Count());
    }
}

Node Information_TablesPanel::OnGetItemByIndex(int index) {
    Node row;
    // The callback receives the table's number, its smallest and largest stack and its player
    // count from the row, so the click needs no second search in the stored tables.
    if (const P_MTT_Table_Change* table = _tables.Rows().Find(index))
        row = InformationLists::TableRow(_list, *table, index,
                                         Guarded([this](int32_t number, int32_t least, int32_t most, int32_t players) {
                                             OnClickTableInfoItem(number, least, most, players);
                                         }));
    _window.OnRowShown(index);
    return row;
}

void Information_TablesPanel::OnClickTableInfoItem(int32_t tableNumber, int32_t minStack, int32_t maxStack,
                                                   int32_t players) {
    UIUtil::PlayClick();
    // The panel gets its table before it becomes active, so that it never appears with the data of
    // the one clicked before.
    _tournamentPlayerInfoInTable->Set(_tournamentIndex, tableNumber, minStack, maxStack, players, _clubNumber);
    _tournamentPlayerInfoInTable->SetActive(true);
}
