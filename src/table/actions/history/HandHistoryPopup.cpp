#include "framework/UIUtil.h"
#include "table/actions/history/HistoryRow.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/view/TableLookup.h"

// Pages through the table's stored hands, oldest first, and opens on the newest. There are as many pages as there were
// hands at the opening; each page reads the store as it stands when it is shown, while the table plays on underneath.
class HandHistoryPopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    enum class E_HISTORY_TYPE { Unknown = -1, SUMMARY, DETAIL };

    void Awake() override;
    void TurnTo(int page, bool isIgnored);
    void SetHistoryType(E_HISTORY_TYPE type);
    void ShowPage();
    void ShowHand(const P_Hnd_Hst_Data& hand);
    Node OnGetItemByIndexForHandHistory(int position);

    UI_FIELD(Label, _textDate);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Node, _goTopUI);
    UI_FIELD(Node, _goNoDataUI);
    UI_FIELD(Node, _goHandHistory);
    UI_FIELD(ListView, _list);
    UI_FIELD(Label, _textPageCount);
    UI_FIELD(Label, _textStageNum);
    UI_FIELD(Button, _buttonStart);
    UI_FIELD(Button, _buttonLeft);
    UI_FIELD(Button, _buttonRight);
    UI_FIELD(Button, _buttonEnd);
    UI_FIELD(Button, _buttonSummary);
    UI_FIELD(Button, _buttonDetail);
    UI_FIELD(Button, _buttonClose);

    int _curPageCount = 0; // from 1
    int _maxPageCount = 0; // as at the opening
    // The table's own store: hands that come in while the popup is open show when a page is turned.
    std::weak_ptr<TableInfo> _table;
    std::vector<HandHistoryParser::Record> _ShowHistoryList; // the lines that are rows, kept apart from the store
    E_HISTORY_TYPE _historyType = E_HISTORY_TYPE::Unknown;
};

REGISTER_BEHAVIOUR(HandHistoryPopup);

namespace {

using Code = _e_game_log_code;
using Record = HandHistoryParser::Record;

struct RowKind {
    Code code;
    const char* path; // below ui/Table/history
    bool isDetail;    // left out of the summary
};

constexpr RowKind kRowKinds[] = {
    {Code::hnd_hst_card_table_state, "item_Detail_TurnInfo", true},
    {Code::hnd_hst_card_detail, "item_Detail_UserInfo", true},
    {Code::hnd_hst_card_detail_aii, "item_Detail_Insurace", true},
    {Code::hnd_hst_card_summary, "item_Summary_UserInfo", false},
    {Code::hnd_hst_card_summary_rit_1, "item_Summary_UserInfo", false},
    {Code::hnd_hst_card_summary_aii, "item_Summary_InsuranceResult", false},
    {Code::hnd_hst_card_summary_rit_2, "item_Summary_RIT", false},
    {Code::hnd_hst_card_summary_rit_3, "item_Summary_RIT", false},
    {Code::hnd_hst_ofc_summary, "item_OFC_UserInfo", false},
};

// Null for a line that makes no row.
const RowKind* KindOf(const Record& record) {
    const RowKind* kind = std::ranges::find(kRowKinds, record.logCode, &RowKind::code);
    return kind == std::end(kRowKinds) ? nullptr : kind;
}

bool IsPreflopHeading(const Record& record) {
    return record.logCode == Code::hnd_hst_card_table_state &&
           record.subCode_1 == _e_game_log_subcode::table_state_bet_first;
}

// The pre-flop heading stands above the blinds, wherever the log has it.
std::vector<Record> RowsOf(const std::vector<Record>& log, bool inDetail) {
    std::vector<Record> rows;
    if (const auto heading = std::ranges::find_if(log, IsPreflopHeading); inDetail && heading != log.end())
        rows.push_back(*heading);
    for (const Record& record : log) {
        const RowKind* kind = KindOf(record);
        if (kind && (!kind->isDetail || (inDetail && record.subCode_1 != _e_game_log_subcode::table_state_bet_first)))
            rows.push_back(record);
    }
    return rows;
}

} // namespace

void HandHistoryPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _buttonStart.OnClick(this, [this] { TurnTo(1, _curPageCount == 1); });
    _buttonLeft.OnClick(this, [this] { TurnTo(_curPageCount - 1, _curPageCount == 1); });
    _buttonRight.OnClick(this, [this] { TurnTo(_curPageCount + 1, _curPageCount == _maxPageCount); });
    _buttonEnd.OnClick(this, [this] { TurnTo(_maxPageCount, _curPageCount == _maxPageCount); });
    _buttonSummary.OnClick(this, [this] { SetHistoryType(E_HISTORY_TYPE::SUMMARY); });
    _buttonDetail.OnClick(this, [this] { SetHistoryType(E_HISTORY_TYPE::DETAIL); });
    _list.OnFillRow(this, &HandHistoryPopup::OnGetItemByIndexForHandHistory);
}

bool HandHistoryPopup::ShowPopup() {
    const auto table = FindOpenTable(GetParam().GetLong("gcKey")).table;
    if (!table)
        return false;
    _table = table;
    _curPageCount = _maxPageCount = static_cast<int>(table->GetHandHistoryList().size());
    const bool isEmpty = _maxPageCount == 0;
    _historyType = isEmpty ? E_HISTORY_TYPE::Unknown : E_HISTORY_TYPE::SUMMARY;
    _goNoDataUI.SetActive(isEmpty);
    _goHandHistory.SetActive(!isEmpty);
    // The summary and detail switch is for Hold'em and Omaha; otherwise it stays as the template has it.
    if (!isEmpty && (table->gameType == _e_game_limit::no_limit || table->gameType == _e_game_limit::pot_limit))
        _goTopUI.SetActive(true);
    // The paging buttons stay usable with hands to page through; at either end a press is ignored.
    for (const Button& button : {_buttonStart, _buttonLeft, _buttonRight, _buttonEnd})
        button.SetInteractable(!isEmpty);
    if (isEmpty)
        _textStageNum.SetText({});
    ShowPage();
    return TablePopup::ShowPopup();
}

void HandHistoryPopup::TurnTo(int page, bool isIgnored) {
    if (isIgnored)
        return;
    UIUtil::PlayClick();
    _curPageCount = page;
    ShowPage();
}

void HandHistoryPopup::SetHistoryType(E_HISTORY_TYPE type) {
    if (std::exchange(_historyType, type) == type)
        return;
    if (type == E_HISTORY_TYPE::DETAIL)
        UIUtil::PlayClick();
    ShowPage();
}

void HandHistoryPopup::ShowPage() {
    _textPageCount.SetText(QString("%1 / %2").arg(_curPageCount).arg(_maxPageCount));
    const auto table = _table.lock();
    if (!table || _curPageCount < 1)
        return;
    // A store that holds fewer hands than at the opening leaves the pages beyond it as they were.
    if (const std::vector<P_Hnd_Hst_Data>& hands = table->GetHandHistoryList(); _curPageCount <= std::ssize(hands))
        ShowHand(hands[_curPageCount - 1]);
}

void HandHistoryPopup::ShowHand(const P_Hnd_Hst_Data& hand) {
    _textStageNum.SetText(QString::number(hand.stage_no));
    for (const Record& record : hand.data_list) {
        if (record.logCode != Code::hnd_hst_card_title && record.logCode != Code::hnd_hst_ofc_title)
            continue;
        const HandHistoryParser title(record);
        _textDate.SetText(title.GetDate());
        _textTitle.SetText(Format("{0} ({1}) - {2}", title.GetGameType(), title.GetBlind(), title.GetTableNum()));
    }
    _ShowHistoryList = RowsOf(hand.data_list, _historyType == E_HISTORY_TYPE::DETAIL);
    _list.SetCount(static_cast<int>(_ShowHistoryList.size()));
    _list.ScrollToRow(0);
}

Node HandHistoryPopup::OnGetItemByIndexForHandHistory(int position) {
    if (position < 0 || position >= std::ssize(_ShowHistoryList))
        return {};
    const Record& record = _ShowHistoryList[position];
    const HandHistoryParser line(record);
    const Node row =
        _list.NewRow(QString("Table/history/") + (line.IsShowdwon() ? "item_ShowDown" : KindOf(record)->path));
    if (HistoryRow* view = row.GetBehaviour<HistoryRow>())
        view->UpdateInfo(line, position);
    return row;
}
