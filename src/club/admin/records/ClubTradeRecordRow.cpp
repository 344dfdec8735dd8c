/*
 * Shows a summed record as a row that opens to its single movements. Set binds a record and closes
 * the row, a click flips it, and OnExpandChanged applies the open state and starts the request
 * when the movements are not loaded yet. DoGetDataDetail stores the reply, and the inner list then
 * draws it through OnFillItem. A row can be bound again while a request runs, so _binding numbers
 * the bindings and a reply counts only for its own.
 */
#include "club/admin/records/ClubTradeRecordRow.h"

#include "boot/WebApi.h"
#include "club/admin/common/ClubWebCall.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"

namespace {

// Record lists only log a failure to reach the server and leave the overlay to its delay message.
ClubWebReport RecordReport() {
    return ClubWebReport("gridItem_ClubTradeRecord", false, "DoGetDataList Response error ", true);
}

constexpr auto kDetailRow = "Popup/Club/rows/ClubTradeRecordDetailRow";
// Past nine movements the inner list keeps its scroll mark up.
constexpr int kDetailsInView = 9;

void ShowValue(Label text, TradeType kind, int64_t amount, bool isAgent) {
    text.SetText(TradeRecords::ValueText(amount));
    // An empty colour is written as "text" rather than skipped, so that a row bound again does not
    // keep the colour of its previous record.
    const QString color = TradeRecords::ValueColor(kind, isAgent);
    text.SetColor(color.isEmpty() ? QStringLiteral("text") : color);
}

void ShowKind(Label text, TradeType kind) {
    if (const TradeRecords::KindLook* look = TradeRecords::LookOf(kind)) {
        text.SetTerm(look->term);
        text.SetColor(look->color);
    }
}

} // namespace

void gridItem_ClubTradeRecord::Awake() {
    // Read once, while the row is still closed. OnExpandChanged adds the opened part to this
    // height, so reading it from an open row would make the row grow at each opening.
    _orgHeight = Root().Get("height").toDouble();
    _detailHeight = _scroll.Get("rowSize").toDouble();
    Root().As<Button>().OnClick(this, &gridItem_ClubTradeRecord::OnClickExpandButton);
    _scroll.OnFillRow(this, &gridItem_ClubTradeRecord::OnFillItem);
}

void gridItem_ClubTradeRecord::Set(const ClubTradeRecordInfo& record, bool showDetail) {
    _recordInfo = record;
    _showDetail = showDetail;
    _isExpand = false;
    _isLoaded = false;
    // A new number makes any reply still on its way stale, besides stopping the routine that waits
    // for it.
    ++_binding;
    _load.Stop();
    _listTradeRecordInfoDetail.clear();
    _scroll.SetCount(0);

    // The record carries the search it was asked with, so the layout follows that request and not
    // what the search field holds now. The search layout shows its count whether or not details
    // are shown.
    const bool searched = !record._search.isEmpty();
    _goNormalState.SetActive(!searched);
    _goSearchState.SetActive(searched);
    if (!searched) {
        _textDate.SetText(GlobalFunction::ConvertUTCToLocalTime(record._date, true));
        _textNickname.SetText(record._nickname);
        _textTradeCount.SetText(showDetail ? QString("X%1").arg(record._count) : QString());
        _textTradeCount.SetActive(showDetail);
        ShowValue(_textTradeValue, record._tradeType, record._total, record._isAgent);
        ShowKind(_textTradeType, record._tradeType);
    } else {
        _textSearchNickname.SetText(record._nickname);
        _textSearchTradeCount.SetText(QString("X%1").arg(record._count));
        _textSearchTradeType.SetTerm("counter_tab_trade");
    }
    // Also takes back the height and the marks that an earlier, opened record left on this row.
    OnExpandChanged();
}

void gridItem_ClubTradeRecord::OnClickExpandButton() {
    UIUtil::PlayClick();
    // Without details the click is heard but opens nothing.
    if (!_showDetail)
        return;
    _isExpand = !_isExpand;
    OnExpandChanged();
}

void gridItem_ClubTradeRecord::OnExpandChanged() {
    _goExpandContent.SetActive(_isExpand);
    _goExpandImage.SetActive(_showDetail && !_isExpand);
    _goShrinkImage.SetActive(_showDetail && _isExpand);
    _goSelectLine.SetActive(_isExpand);
    // Taken from the record's count, so the row has its full height before the movements arrive.
    // With detail rows of 50, three movements open 3 * 50 + 25 = 175, and five open the fixed 570.
    const double shownHeight = _isExpand ? TradeRecords::ExpandHeight(_recordInfo._count, _detailHeight) : 0;
    _goExpandContent.Set("height", shownHeight);
    Root().Set("height", _orgHeight + shownHeight);
    if (!_isExpand)
        return;
    // Closing and opening again reuses the loaded movements. A failed request leaves _isLoaded
    // false, so the next opening asks again.
    if (_isLoaded)
        ShowScrollBar();
    else
        _load = StartRoutine(DoGetDataDetail(_recordInfo, _binding));
}

void gridItem_ClubTradeRecord::ShowScrollBar() {
    _scroll.Set("alwaysMarked", std::ssize(_listTradeRecordInfoDetail) > kDetailsInView);
}

// Both parameters are copies, since Set may replace _recordInfo and _binding while the routine
// waits. The copied record also supplies the search and agent mark for the details.
Routine gridItem_ClubTradeRecord::DoGetDataDetail(ClubTradeRecordInfo record, uint64_t binding) {
    const WebApi::Fields fields{
        {"club", record._clubNumber},    {"orderfield", static_cast<int32_t>(record._tradeType)},
        {"searchdt1", record._duration}, {"searchdt_from", record._from},
        {"searchdt_to", record._to},     {"search", record._search},
        {"no", record._number}};
    const WebAnswer answer = co_await ClubWebCall(WebApi::Endpoint::Club, 1002, fields, RecordReport());
    // A reply for a record that this row no longer shows is dropped.
    if (!answer.Succeeded() || binding != _binding)
        co_return;
    // The movements are stored before the count is set, because OnFillItem reads them by index. A
    // successful reply with no movements counts as loaded too.
    _listTradeRecordInfoDetail = TradeRecords::ReadDetails(answer.json, record);
    _isLoaded = true;
    _scroll.SetCount(static_cast<int>(_listTradeRecordInfoDetail.size()));
    ShowScrollBar();
}

Node gridItem_ClubTradeRecord::OnFillItem(int index) {
    if (index < 0 || index >= std::ssize(_listTradeRecordInfoDetail))
        return {};
    const Node row = _scroll.NewRow(kDetailRow);
    if (auto* item = row.GetBehaviour<gridItem_ClubTradeRecordDetail>())
        item->Set(index, _listTradeRecordInfoDetail[index]);
    return row;
}

void gridItem_ClubTradeRecordDetail::Set(int position, const ClubTradeRecordInfoDetail& detail) {
    _imageBackground.SetActive(position % 2 == 1);
    // The search was copied from the parent record: with one, the text is a UTC date to convert;
    // without one, it is a nickname to show as it is.
    _textDateOrNickname.SetText(detail._search.isEmpty()
                                    ? detail._dateOrNickname
                                    : GlobalFunction::ConvertUTCToLocalTime(detail._dateOrNickname, true));
    ShowValue(_textTradeValue, detail._tradeType, detail._total, detail._isAgent);
    ShowKind(_textTradeType, detail._tradeType);
}

REGISTER_BEHAVIOUR(gridItem_ClubTradeRecord);
REGISTER_BEHAVIOUR(gridItem_ClubTradeRecordDetail);
