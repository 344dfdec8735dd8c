// The order of a data export, and the exports ordered before. The order tab takes an e-mail address and what to add
// to the club's data, and shows the price; the records tab lists the club's exports and whether they have gone out.

#include "boot/AccountManager.h"
#include "boot/DataConstants.h"
#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "club/admin/common/ClubWebCall.h"
#include "club/admin/export/ClubDataExport.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TextChecks.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "table/core/seats/ColorText.h"

namespace {

constexpr auto kRecordRow = "Popup/Club/rows/ClubExportRecordRow";
// Seconds between the order tab being enabled and its first price and button check.
constexpr double kResetDelay = 0.1;

// The club of the export popup that is open, or 0.
int32_t OpenPopupClub();

} // namespace

// --- The order

class ClubDataExportDataTab final : public Behaviour {
public:
    // Takes the bounds for the order and the labels' texts for display. It refreshes neither the
    // price nor the button; Reset does that after the tab is enabled, so a later call needs its
    // own refresh.
    void SetPeriod(const QDateTime& from, const QDateTime& to, const QString& displayFrom, const QString& displayTo) {
        _fromString = ClubDataExport::DatePart(displayFrom);
        _toString = ClubDataExport::DatePart(displayTo);
        _textPeriod.SetText(Format("{0} ~ {1}", _fromString, _toString));
        _period = ClubDataExport::Days(from, to);
        // The order carries the bounds as seconds since the epoch, with 0 for an unset one.
        // _period is then 0 as well, which keeps the export button disabled.
        _fromTime = from.isValid() ? from.toSecsSinceEpoch() : 0;
        _toTime = to.isValid() ? to.toSecsSinceEpoch() : 0;
    }

    // Showing the toggle also switches it on, so the statement is part of the order and its price
    // until the player takes it out.
    void ShowDiamondStatementToggle(bool show) {
        _goDiamondStatement.SetActive(show);
        _toggleDiamondStatement.SetOn(show);
    }

    // As with the diamond statement, a shown toggle starts switched on and a hidden one switched
    // off.
    void ShowUnionDataToggle(bool show) {
        _goUnionData.SetActive(show);
        _toggleUnionData.SetOn(show);
    }

    void SetClubNumber(int32_t clubNumber) { _clubNumber = clubNumber; }

private:
    void Awake() override {
        _inputEmail.OnChanged(this, [this](const QString&) { CheckExportButton(); });
        // Any of the three extras changes the price, so they share one handler. The e-mail address
        // affects the button alone.
        for (const Toggle& toggle : {_toggleTradeRecord, _toggleDiamondStatement, _toggleUnionData})
            toggle.OnChanged(this, [this](bool) { RefreshCost(); });
        _buttonExport.OnClick(this, [this] { OnClickExportButton(); });
    }

    // Blanks the old price, then waits kResetDelay so that the period and the toggles can be set
    // before Reset reads them. Guarded ties the delayed call to this tab.
    void OnEnable() override {
        _textCost.SetText({});
        After(kResetDelay, Guarded([this] { Reset(); }));
    }

    void Reset() {
        CheckExportButton();
        RefreshCost();
    }

    // Hidden toggles count as off.
    ExportChoice Choice() const {
        // The values follow the field order of ExportChoice: trade record, diamond statement,
        // union data. Both the price and the order read the choice here, so they agree on what a
        // hidden toggle means.
        return {_toggleTradeRecord.IsOn(), _goDiamondStatement.IsActiveSelf() && _toggleDiamondStatement.IsOn(),
                _goUnionData.IsActiveSelf() && _toggleUnionData.IsOn()};
    }

    // Clears the last error first, then names one problem at most: an empty address or a badly
    // formed one. It runs on each change of the text and once from Reset.
    void CheckExportButton() {
        const QString email = _inputEmail.Text();
        _textEmailError.SetText({});
        bool valid = true;
        if (email.isEmpty()) {
            _textEmailError.SetTerm("email_verification_input");
            valid = false;
        } else if (!GlobalFunction::IsEmailFormat(email)) {
            _textEmailError.SetTerm("signup_error_email");
            valid = false;
        }
        // Without a period there is nothing to export.
        _buttonExport.SetDisable(!valid || _period < 1);
    }

    // Shows 0 when the period is unset or longer than 31 days, as Cost has no tier for it.
    void RefreshCost() { _textCost.SetText(GlobalFunction::GroupDigits(ClubDataExport::Cost(_period, Choice()))); }

    // Puts the period and the address before the player and sends the order after a Yes. The club
    // of the open popup takes precedence over the number set earlier, which serves when no such
    // popup is found.
    void OnClickExportButton() {
        UIUtil::PlayClick();
        if (const int32_t open = OpenPopupClub(); open != 0)
            _clubNumber = open;
        const QString email = _inputEmail.Text();
        const QString text =
            Format("{0}{1} ~ {2}\n\n{3} {4}\n\n{5}", Terms::Get("dataexport_main_term"), _fromString, _toString,
                   Terms::Get("dataexport_main_to"), email, Terms::Get("dataexport_process_pop"));
        // The answer comes later, so the values are copied now. What is sent is then what the box
        // showed, even if the fields change or the tab goes away meanwhile.
        const int32_t clubNumber = _clubNumber;
        const int64_t from = _fromTime;
        const int64_t to = _toTime;
        const ExportChoice choice = Choice();
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::CONFIRMCANCEL,
            [clubNumber, email, from, to, choice](E_BUTTON_TYPE answer) {
                // Any other answer drops the order without a request. The price is not sent along;
                // the request names just the club, the address, the bounds and the choice.
                if (answer == E_BUTTON_TYPE::Yes)
                    NetworkManager::Instance().lcs_club_P_Club_Export_Step1_REQ(
                        clubNumber, email, from, to, choice.tradeRecord, choice.diamondStatement, choice.unionData);
            },
            text, Terms::Get("dataexport_title"));
    }

    UI_FIELD(InputField, _inputEmail);
    UI_FIELD(Label, _textEmailError);
    UI_FIELD(Label, _textPeriod);
    UI_FIELD(Toggle, _toggleTradeRecord);
    UI_FIELD(Node, _goDiamondStatement);
    UI_FIELD(Toggle, _toggleDiamondStatement);
    UI_FIELD(Node, _goUnionData);
    UI_FIELD(Toggle, _toggleUnionData);
    UI_FIELD(Label, _textCost);
    UI_FIELD(Button, _buttonExport);

    int32_t _clubNumber = 0;
    // Length in days, from ClubDataExport::Days; below 1 means there is no period to order.
    int _period = 0;
    int64_t _fromTime = 0;
    int64_t _toTime = 0;
    QString _fromString;
    QString _toString;
};

REGISTER_BEHAVIOUR(ClubDataExportDataTab);

// --- The exports ordered before

namespace {

// One entry of the server's export list, with its dates kept as the texts that arrived. They
// become local time when a row is filled.
struct ExportRecord {
    int32_t number = 0;
    bool sendComplete = false;
    QString email;
    QString exportDate; // UTC, as every date here
    QString from;
    QString to;
};

// Nothing means the list was refused or unreadable; an empty vector means the club has no exports.
// DoGetRecords relies on the difference, since an empty vector brings up the no-data node.
std::optional<std::vector<ExportRecord>> ReadRecords(const WebAnswer& answer) {
    if (!answer.Succeeded())
        return std::nullopt;
    const JsonReader reader = answer.Reader();
    std::vector<ExportRecord> records;
    for (const JsonReader& entry : reader.List()) {
        ExportRecord& record = records.emplace_back();
        record.number = entry.Int("no");
        record.sendComplete = entry.Int("c") != 0;
        record.email = entry.Text("e");
        record.exportDate = entry.Text("dt");
        record.from = entry.Text("dt_from");
        record.to = entry.Text("dt_to");
    }
    // Checked after the loop, so that a reader found unusable by then discards the entries already
    // gathered instead of passing on part of a list.
    return reader.IsUsable() ? std::optional(std::move(records)) : std::nullopt;
}

} // namespace

class gridItem_ClubExportRecord final : public Behaviour {
public:
    void Set(const ExportRecord& record) {
        _textEmail.SetText(record.email);
        _textPeriod.SetText(Format("{0} ~ {1}", GlobalFunction::ConvertUTCToLocalTime(record.from, false),
                                   GlobalFunction::ConvertUTCToLocalTime(record.to, false)));
        _textSendDate.SetText(GlobalFunction::ConvertUTCToLocalTime(record.exportDate, true));
        SendState(record.sendComplete);
    }

    // Writes both the term and the colour for either state, so a row that showed the other state
    // before keeps nothing of it.
    void SendState(bool sent) {
        _textSendState.SetTerm(sent ? "counter_btn_sendout" : "common_sending");
        _textSendState.SetColor(sent ? ColorText(DataConstants::COMMON_YELLOW_COLOR) : _colorSending);
    }

private:
    UI_FIELD(Label, _textEmail);
    UI_FIELD(Label, _textPeriod);
    UI_FIELD(Label, _textSendDate);
    UI_FIELD(Label, _textSendState);

    QString _colorSending = "#E77D78";
};

REGISTER_BEHAVIOUR(gridItem_ClubExportRecord);

// Loads the club's exports when the tab is enabled and keeps them in _listExportRecord, from which
// the scroll list draws its rows by index.
class ClubDataExportRecordTab final : public Behaviour {
private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // An index outside the records gets an empty node, which also covers a call made
            // before the first answer.
            if (index < 0 || index >= std::ssize(_listExportRecord))
                return {};
            const Node row = _scroll.NewRow(kRecordRow);
            if (auto* item = row.GetBehaviour<gridItem_ClubExportRecord>())
                item->Set(_listExportRecord[index]);
            return row;
        });
    }

    // Asked again each time the tab is shown.
    void OnEnable() override {
        // The number is looked up once and then kept. While it is still 0 no request goes out, and
        // the next showing tries again.
        if (_clubNumber == 0)
            _clubNumber = OpenPopupClub();
        if (_clubNumber != 0)
            StartRoutine(DoGetRecords(_clubNumber));
    }

    Routine DoGetRecords(int32_t clubNumber) {
        const WebApi::Fields fields{{"club", clubNumber}};
        const WebAnswer answer =
            co_await ClubWebCall(WebApi::Endpoint::Data, 2, fields, ClubWebReport("ClubDataExportRecordTab"));
        std::optional<std::vector<ExportRecord>> records = ReadRecords(answer);
        // A refused list changes nothing on the tab, its empty state included.
        if (!records)
            co_return;
        // The records are replaced before the count is set, because the row callback reads them.
        // Refresh then redraws rows whose index stayed the same but whose record may have changed.
        _listExportRecord = std::move(*records);
        _scroll.SetCount(int(_listExportRecord.size()));
        _scroll.Refresh();
        _goNoData.SetActive(_listExportRecord.empty());
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    int32_t _clubNumber = 0;
    std::vector<ExportRecord> _listExportRecord;
};

REGISTER_BEHAVIOUR(ClubDataExportRecordTab);

// --- The popup

class ClubDataExportPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _type = bag.Get<ClubDataExportType>("Type", ClubDataExportType::ClubData);
        // Read before the base ShowPopup, so that a tab enabled during that call can get the
        // number through OpenPopupClub.
        _clubNumber = bag.GetInt("ClubNumber");
        InstantiatePopup::ShowPopup();
        _exportDataTab->SetClubNumber(_clubNumber);
        _exportDataTab->SetPeriod(bag.Get<QDateTime>("From"), bag.Get<QDateTime>("To"), bag.GetString("DisplayFrom"),
                                  bag.GetString("DisplayTo"));
        const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber);
        if (!club)
            return false;
        // An agent exports the club's data and its trade records alone.
        const bool agent = club->memberType == ClubMemberType::Agent;
        _exportDataTab->ShowDiamondStatementToggle(!agent);
        // Union data needs both a member who is no agent and a popup opened for the union export;
        // the diamond statement above depends on the member type alone.
        _exportDataTab->ShowUnionDataToggle(!agent && _type == ClubDataExportType::UnionData);
        SoundManager::Instance().PlaySound(Sound::Popup);
        return true;
    }

    int32_t GetClubNumber() const { return _clubNumber; }

private:
    void Awake() override {
        _tabs.OnChanged(this, [](int) { UIUtil::PlayClick(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(ClubDataExportDataTab, _exportDataTab);
    UI_FIELD(ClubDataExportRecordTab, _exportRecordTab);

    ClubDataExportType _type = ClubDataExportType::ClubData;
    int32_t _clubNumber = 0;
};

REGISTER_BEHAVIOUR(ClubDataExportPopup);

namespace {

// Defined down here because the cast needs the complete popup class, while the tabs above need
// just the declaration. With no popup, or one of another class, the cast gives null and the result
// is 0.
int32_t OpenPopupClub() {
    const auto* popup =
        dynamic_cast<ClubDataExportPopup*>(PopupManager::Instance().GetInstantiatePopup(PopupType::ClubDataExport));
    return popup ? popup->GetClubNumber() : 0;
}

} // namespace
