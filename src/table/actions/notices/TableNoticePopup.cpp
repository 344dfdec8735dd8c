#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

#include <utility>

// A banner across the table, which blocks nothing.
//
// The run-it and insurance banners lead into the next step of the hand. That step starts exactly once: when the
// banner's clip ends, or when it is closed or replaced before that. The insurance banner that opens the player's own
// choice stays, unseen, until its time is up.
class TableNoticePopup final : public TablePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

private:
    void OnClipEnd();
    void StartNextStep();
    // True when the player's own choice opened.
    bool StartInsurance(const TableInfo& table);

    UI_FIELD(Label, _textMsg);
    UI_FIELDS(Node, _goMessageType); // by E_NOTICE_TYPE

    int64_t _gcKey = 0;
    E_NOTICE_TYPE _type = E_NOTICE_TYPE::Unknown;
    OnPopupClose _onPopupClose;
    bool _isNextStepStarted = false;
};

REGISTER_BEHAVIOUR(TableNoticePopup);

namespace {

constexpr double kLinger = 1;

// By E_NOTICE_TYPE. A look without a clip stays for the whole play time.
constexpr const char* kClips[] = {nullptr, "Run_It_3_Times_1", "Run_It_3_Times_1", "Insurance_1",
                                  nullptr, "FinalTable_1",     "GameStart_1"};

// A banner that is closed early can be ahead of the server's result, which is then awaited for as long as the hand
// lasts. The result is used up, so that a later hand cannot replay it.
Routine DoPlayRuns(NHPLOGameTable* view) {
    const int64_t hand = view->GetTableInfo()->handNumber;
    for (auto table = view->GetTableInfo(); table && table->handNumber == hand; table = view->GetTableInfo()) {
        if (!table->ritResultInfo.handDataList.empty()) {
            view->ProcessRunItMulti(std::exchange(table->ritResultInfo, {}));
            co_return;
        }
        table.reset();
        co_await Seconds(0);
    }
}

} // namespace

bool TableNoticePopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _gcKey = bag.GetLong("gcKey");
    _type = bag.Get("Type", E_NOTICE_TYPE::Unknown);
    _onPopupClose = bag.Get<OnPopupClose>("callback");
    _textMsg.SetText(bag.GetString("message"));

    if (const auto look = static_cast<size_t>(_type); look < std::min(_goMessageType.size(), std::size(kClips))) {
        _goMessageType[look].SetActive(true);
        if (kClips[look])
            _goMessageType[look].PlayClip(kClips[look], this, [this] { OnClipEnd(); });
    }
    After(bag.GetDouble("PlayTime") + kLinger, [this] { ClosePopup(); });
    return TablePopup::ShowPopup();
}

void TableNoticePopup::OnClipEnd() {
    if (_type == E_NOTICE_TYPE::Notice_Insurance && !IsClose()) {
        _isNextStepStarted = true;
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(_gcKey);
        if (view && view->GetTableInfo() && StartInsurance(*table))
            return;
    }
    ClosePopup();
}

void TableNoticePopup::ClosePopup() {
    if (IsClose())
        return;
    TablePopup::ClosePopup();
    if (!GetTablePopupController()->IsClosingForBackground() && !std::exchange(_isNextStepStarted, true))
        StartNextStep();
    if (_onPopupClose)
        _onPopupClose();
}

void TableNoticePopup::StartNextStep() {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(_gcKey);
    if (!view || !view->GetTableInfo())
        return;
    if (_type == E_NOTICE_TYPE::Notice_RIT_Twice || _type == E_NOTICE_TYPE::Notice_RIT_3Times)
        view->StartRoutine(DoPlayRuns(view));
    else if (_type == E_NOTICE_TYPE::Notice_Insurance)
        StartInsurance(*table);
}

bool TableNoticePopup::StartInsurance(const TableInfo& table) {
    // Everybody has chosen while the banner ran: nothing would take a waiting message away again.
    if (table.aiiSeatList.empty())
        return false;
    TablePopupController& host = *GetTablePopupController();
    const auto mySeat = table.GetMySeatInfo();
    if (mySeat && std::ranges::count(table.aiiSeatList, mySeat->realSeatIndex) > 0) {
        host.ShowAllinInsurancePopup(_gcKey, table.aiiProposeInfo);
        return true;
    }
    host.ShowNoticeMessage(Terms::Get("insurance_choice"), table.aiiProposeInfo.timeCount, NoticeMessageType::Normal);
    return false;
}
