#include "club/admin/records/ClubRecordList.h"

#include "boot/WebApi.h"
#include "club/admin/common/ClubWebCall.h"
#include "club/admin/common/PeriodPicker.h"
#include "club/admin/records/ClubTradeRecordRow.h"
#include "club/core/ClubManager.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedRows.h"
#include "framework/widgets/ComboBox.h"

namespace {

// Record lists only log a failure to reach the server and leave the overlay to its delay message.
ClubWebReport RecordReport() {
    return ClubWebReport("ClubRecordList", false, "DoGetDataList Response error ", true);
}

constexpr auto kRecordRow = "Popup/Club/rows/ClubTradeRecordRow";
// The counter's record tab asks its first page a moment after it is shown, as its member tab does.
constexpr double kCounterTabDelay = 0.01;

} // namespace

ClubRecordList::ClubRecordList()
    : _listTradeRecordInfo(TradeRecords::kPageRows, PageEnd::ShortPage, [this](PageAsk ask) {
          _load.Stop();
          _load = StartRoutine(DoGetDataList(ask, _asking, static_cast<int32_t>(_comboBoxFilter->GetSortOrder())));
      }) {}

void ClubRecordList::Awake() {
    _period->SetPresets(Periods::kRecords, PeriodPicker::CalendarRange::KeepsPresets);
    // A new list has Today on, as its first page is today's; from then on the toggles show what the player turned on.
    _period->Light(0);
    _period->OnChanged(this, [this](const ChosenPeriod& period) { OnPeriod(period); });
    _scroll.OnFillRow(this, &ClubRecordList::OnGetItemByIndex);
    // The next page is asked when the list reaches its bottom, not as its last row comes into view.
    _scroll.OnBottomReached(this, [this] {
        JQDebug::Log("ClubRecordList", "OnReachedBoundary");
        _listTradeRecordInfo.Next();
    });
    _comboBoxFilter->OnChangeValue(this, [this] {
        _tradeType = TradeRecords::FilterAt(_comboBoxFilter->GetSelectIndex());
        Reload(true);
    });
    _buttonSearch.OnClick(this, [this] {
        UIUtil::PlayClick();
        Reload(true);
    });
    _inputSearch.OnChanged(
        this, [this](const QString& text) { _goSearchCancelButton.SetActive(_cancelsSearch && !text.isEmpty()); });
    _goSearchCancelButton.OnClick(this, [this] {
        UIUtil::PlayClick();
        _inputSearch.SetText({});
        AskToday();
    });
}

void ClubRecordList::Start(int32_t clubNumber, Host host) {
    _clubNumber = clubNumber;
    _readsAgentMark = host.readsAgentMark;
    _cancelsSearch = host.cancelsSearch;
    _showDetail = ClubManager::Instance().IsShowTradeRecordDetail(clubNumber);
    if (host.isCounterTab)
        _inputSearch.SetText({});
    _goSearchCancelButton.SetActive(false);
    if (host.newestFirst)
        _comboBoxFilter->SetDefaultSortOrder(SortOrder::DescendingPower);
    if (!host.isCounterTab)
        return AskToday();
    CancelInvoke("SendInfoReq");
    Invoke("SendInfoReq", kCounterTabDelay, [this] { AskToday(); });
}

// Today's first page; the period toggles stay as they are.
void ClubRecordList::AskToday() {
    _period->Ask(0);
}

void ClubRecordList::OnPeriod(const ChosenPeriod& period) {
    _asking.periodCode = period.code;
    _asking.from = period.from;
    _asking.to = period.to;
    Reload(false);
}

void ClubRecordList::Reload(bool inPlace) {
    if (_asking.from.isEmpty() || _asking.to.isEmpty() || _clubNumber == 0)
        return;
    _asking.clubNumber = _clubNumber;
    _asking.search = _inputSearch.Text();
    _asking.filter = _tradeType;
    _asking.readsAgentMark = _readsAgentMark;
    if (inPlace) {
        _listTradeRecordInfo.ReloadInPlace();
        return UpdateScroll();
    }
    _listTradeRecordInfo.Reload();
    _scroll.ScrollToRow(0);
    UpdateScroll();
}

// A further page asks with what the first one asked; a new first page drops the replies of the list before.
Routine ClubRecordList::DoGetDataList(PageAsk ask, TradeRecordAsk asked, int32_t order) {
    const WebApi::Fields fields{{"club", asked.clubNumber},
                                {"orderfield", static_cast<int32_t>(asked.filter)},
                                {"ordertype", order},
                                {"searchdt1", asked.periodCode},
                                {"searchdt_from", asked.from},
                                {"searchdt_to", asked.to},
                                {"search", asked.search},
                                {"page_rows", TradeRecords::kPageRows},
                                {"page", ask.page}};
    const WebAnswer answer = co_await ClubWebCall(WebApi::Endpoint::Club, 1001, fields, RecordReport());
    if (!answer.Succeeded())
        co_return _listTradeRecordInfo.Fail(ask);
    if (_listTradeRecordInfo.Append(ask, TradeRecords::ReadRecords(answer.json, asked)))
        UpdateScroll();
}

// The row count changes without moving the scroll position, and the rows in view are bound again.
void ClubRecordList::UpdateScroll() {
    ShowPaged(_scroll, _goNoData, _listTradeRecordInfo);
}

Node ClubRecordList::OnGetItemByIndex(int index) {
    const ClubTradeRecordInfo* record = _listTradeRecordInfo.Find(index);
    if (!record)
        return {};
    const Node row = _scroll.NewRow(kRecordRow);
    if (auto* item = row.GetBehaviour<gridItem_ClubTradeRecord>())
        item->Set(*record, _showDetail);
    return row;
}

REGISTER_BEHAVIOUR(ClubRecordList);
