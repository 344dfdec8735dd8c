/*
 * Loads the leaderboard of one race and shows it in a popup. ShowPopup clears the board shown
 * before and starts a routine that asks the web API. Once the reply is read, the routine fills the
 * period, the player's own row and the ranking, and the list then builds its rows from the stored
 * ranking. Both kinds of row are drawn by one row type, which turns a prize number into a look and
 * the look into a text. The period decides whether the ranking or a notice appears.
 */
#include "tournament/live/LeaderBoard.h"

#include "boot/AccountManager.h"
#include "boot/OverlaidWebCall.h"
#include "boot/tables/Countries.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "tournament/TournamentPrizeItem.h"

namespace {

constexpr int kLeaderBoardOperation = 1;
constexpr char kHighlight[] = "#FFF999";

// Only whole numbers count: "1.5", an empty text or a number past 64 bits does not parse and gives
// 0.
int64_t NumberIn(const QString& value) {
    bool isNumber = false;
    const int64_t number = value.toLongLong(&isNumber);
    return isNumber ? number : 0;
}

// Reward points come in hundredths and show their cents only when there are any: 150 is 1.50, 200 is 2.
QString RewardPointsText(int64_t hundredths) {
    const QString whole = GlobalFunction::GroupDigits(hundredths / 100);
    if (hundredths % 100 == 0)
        return whole;
    // Dividing -50 by 100 gives 0 and loses the minus, so it is put back for values between -100
    // and 0: -50 becomes -0.50. For -150 the whole part is already -1, and the text is -1.50.
    const QString sign = hundredths < 0 && hundredths > -100 ? "-" : "";
    return sign + whole + '.' + QString::number(std::abs(hundredths % 100)).rightJustified(2, '0');
}

} // namespace

std::optional<LeaderBoardInfo> ReadLeaderBoardRow(const JsonReader& row) {
    LeaderBoardInfo info{._rank = row.Int("r"),
                         ._nickName = row.Text("n"),
                         ._flag = row.Text("cc"),
                         ._point = row.Text("p"),
                         ._currency = row.Int("c"),
                         ._value = row.Text("v")};
    // Checked after the reads, because a missing or mistyped key only shows once it has been read.
    if (!row.IsUsable())
        return std::nullopt;
    return info;
}

LeaderBoardPeriod ReadLeaderBoardPeriod(const QString& start, const QString& end) {
    return {GlobalFunction::ParseDateTime(start, Qt::UTC), GlobalFunction::ParseDateTime(end, Qt::UTC)};
}

QString LeaderBoardPeriod::Text() const {
    using GlobalFunction::GetTimeString_noSec;
    return Terms::Get("mtt_leaderboard_period") + " : " + GetTimeString_noSec(start.toLocalTime()) + " ~ " +
           GetTimeString_noSec(end.toLocalTime());
}

gridItem_LeaderBoardListItem::PrizeLook gridItem_LeaderBoardListItem::LookOf(int32_t currency) {
    // Kinds 0 and 11 are written alike but in different places: 0 in the row's own gold label, 11
    // in the prize item. An unlisted number becomes None and shows no prize.
    switch (currency) {
    case 0: return PrizeLook::Amount;
    case 2: return PrizeLook::TeamPro;
    case 3: return PrizeLook::Ambassador;
    case 11: return PrizeLook::Gold;
    case 13: return PrizeLook::Ticket;
    case 15: return PrizeLook::Jewel;
    case 16: return PrizeLook::RewardPoint;
    default: return PrizeLook::None;
    }
}

// Amounts of gold and reward points are hundredths, jewels whole; a value that is no number counts as 0. A ticket's
// value is its text.
QString gridItem_LeaderBoardListItem::ValueText(PrizeLook look, const QString& value) {
    switch (look) {
    case PrizeLook::Amount:
    case PrizeLook::Gold: return GlobalFunction::DisplayChipText(NumberIn(value));
    case PrizeLook::RewardPoint: return RewardPointsText(NumberIn(value));
    case PrizeLook::Jewel: return GlobalFunction::GroupDigits(NumberIn(value));
    case PrizeLook::Ticket: return value;
    default: return {};
    }
}

void gridItem_LeaderBoardListItem::Set(const LeaderBoardInfo& info, bool isMyRank) {
    _textRank.SetText(QString::number(info._rank));
    _textNick.SetText(info._nickName);
    // A code that is no country's shows no flag.
    _imageFlag.SetActive(info._nickName != "-" && Countries::IndexOf(info._flag) >= 0);
    _imageFlag.SetSprite("national_flag", info._flag.toLower());
    _textPoint.SetText(info._point);
    // The same row can be filled again, as the player's own is for each board, so every prize view
    // goes off before SetCurrency brings up the new one.
    _goGold.SetActive(false);
    _prize->SetActive(false);
    _goAmbassador.SetActive(false);
    _goTeamPro.SetActive(false);
    SetCurrency(info._currency, info._value);
    if (!isMyRank)
        SetMyRankHighlight(info._nickName, AccountManager::Instance().userName);
    SetActive(true);
}

void gridItem_LeaderBoardListItem::SetCurrency(int32_t currency, const QString& value) {
    const PrizeLook look = LookOf(currency);
    switch (look) {
    case PrizeLook::Amount:
        _goGold.SetActive(true);
        _textGold.SetText(ValueText(look, value));
        break;
    case PrizeLook::TeamPro: _goTeamPro.SetActive(true); break;
    case PrizeLook::Ambassador: _goAmbassador.SetActive(true); break;
    case PrizeLook::Gold: _prize->SetMarkedText("gold", ValueText(look, value)); break;
    case PrizeLook::Jewel: _prize->SetMarkedText("jewel", ValueText(look, value)); break;
    case PrizeLook::RewardPoint: _prize->SetMarkedText("reward_point", ValueText(look, value)); break;
    case PrizeLook::Ticket: _prize->SetMarkedText("ticket", ValueText(look, value)); break;
    case PrizeLook::None: break;
    }
}

// The prize's text is coloured with the others, whichever kind of prize shows it.
void gridItem_LeaderBoardListItem::SetMyRankHighlight(const QString& nickName, const QString& myName) {
    // The plain colour is set as well as the highlight, so a row filled again for another player
    // loses its highlight.
    const QString colour = nickName == myName ? kHighlight : "text";
    for (const Label& text : {_textRank, _textNick, _textPoint, _textGold})
        text.SetColor(colour);
    _prize->SetTextColor(colour);
}

// The board of one race.
class TournamentLeaderBoardPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;
    Routine DoGetLeaderBoardList(int32_t boardNo);

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goEndOfEvent);
    UI_FIELD(Node, _goHelp);
    UI_FIELD(Node, _goPrizeTips);
    UI_FIELD(Label, _textPreiod);
    UI_FIELD(Node, _goData);
    UI_FIELD(Label, _textDataText);
    UI_FIELD(gridItem_LeaderBoardListItem, _myLeaderBoardInfo);
    UI_FIELD(Button, _buttonExit);
    UI_FIELD(Button, _buttonQuestion);
    UI_FIELD(Button, _buttonHelpClose);
    UI_FIELD(Button, _buttonPrize);
    UI_FIELD(Button, _buttonPrizeClose);
    UI_FIELD(Button, _buttonEventEnd);

    int32_t _tlbNo = 0;
    int32_t _myRank = 0;
    bool _isEndEvent = false;
    std::vector<LeaderBoardInfo> _lbList;
};

REGISTER_BEHAVIOUR(gridItem_LeaderBoardListItem);
REGISTER_BEHAVIOUR(TournamentLeaderBoardPopup);

void TournamentLeaderBoardPopup::Awake() {
    // A row is built from _lbList when the list asks for it, so _lbList has to be filled before
    // SetCount announces its size. An index outside it gets an empty Node.
    _scroll.OnFillRow(this, [this](int index) -> Node {
        if (index < 0 || index >= static_cast<int>(_lbList.size()))
            return {};
        const Node row = _scroll.NewRow("Popup/Tournament/LiveLeaderBoardRow");
        row.SetName("item_LeaderBoard_" + QString::number(index));
        row.GetBehaviour<gridItem_LeaderBoardListItem>()->Set(_lbList[static_cast<size_t>(index)], false);
        return row;
    });
    const auto toggles = [this](const Button& button, Node panel, bool shows) {
        // The panel and the flag are captured by value, because the click comes after this
        // helper's arguments are gone.
        button.OnClick(this, [panel, shows] {
            UIUtil::PlayClick();
            panel.SetActive(shows);
        });
    };
    toggles(_buttonQuestion, _goHelp, true);
    toggles(_buttonHelpClose, _goHelp, false);
    toggles(_buttonPrize, _goPrizeTips, true);
    toggles(_buttonPrizeClose, _goPrizeTips, false);
    toggles(_buttonEventEnd, _goEndOfEvent, false);
    _buttonExit.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool TournamentLeaderBoardPopup::ShowPopup() {
    if (GetParam().Count() == 0) {
        JQDebug::LogErr("TournamentLeaderBoardPopup", "ShowPopup - _vParam is null");
        return false;
    }
    if (!InstantiatePopup::ShowPopup())
        return false;
    _tlbNo = GetParam().Get<int32_t>("tlbNo");
    // What the last board left is cleared before the request, so a slow or failed reply does not
    // leave another race's ranking on screen. _isEndEvent has to be reset too: an unreadable
    // period does not write it, and an old true would bring up the end panel.
    _lbList.clear();
    _isEndEvent = false;
    for (const Node& panel : {_goEndOfEvent, _goHelp, _goPrizeTips, _goData})
        panel.SetActive(false);
    _myLeaderBoardInfo->SetActive(false);
    _scroll.SetCount(0);
    StartRoutine(DoGetLeaderBoardList(_tlbNo));
    return true;
}

Routine TournamentLeaderBoardPopup::DoGetLeaderBoardList(int32_t boardNo) {
    const WebApi::Fields fields{{"tlbno", boardNo}};
    const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::Event, kLeaderBoardOperation, fields);
    if (!answer.Arrived())
        JQDebug::Log("DoGetLeaderBoardList", "Response error {0}", answer.error);
    // A missing key or one of another type counts as a failed answer.
    const JsonReader reply = answer.Reader();
    const QString start = reply.Text("start");
    const QString end = reply.Text("end");
    // The player's own row has its keys at the top level of the reply, beside start and end. The
    // ranking's rows carry the same keys inside "list", and one that cannot be read is left out.
    const std::optional<LeaderBoardInfo> mine = ReadLeaderBoardRow(reply);
    std::vector<LeaderBoardInfo> rows;
    for (const JsonReader& row : reply.OptionalList("list"))
        if (const std::optional<LeaderBoardInfo> info = ReadLeaderBoardRow(row))
            rows.push_back(*info);
    // The screen changes only after this check, so a bad reply cannot leave the popup half filled.
    if (!answer.Succeeded() || !reply.IsUsable() || !mine)
        co_return;

    const bool isRunning = ShowLeaderBoardPeriod(_textPreiod, start, end, _isEndEvent);
    _myRank = mine->_rank;
    _myLeaderBoardInfo->Set(*mine, true);
    _lbList = std::move(rows);
    // A race that has begun, running or over, shows its ranking, or the noti2 notice when nobody
    // is ranked. Otherwise the noti1 notice appears and the list stays at the 0 rows set by
    // ShowPopup.
    if (isRunning || _isEndEvent) {
        _goData.SetActive(_lbList.empty());
        if (_lbList.empty())
            _textDataText.SetTerm("mtt_leaderboard_noti2");
        _scroll.SetCount(static_cast<int>(_lbList.size()));
        _scroll.ScrollToRow(0);
        _scroll.Refresh();
        _goEndOfEvent.SetActive(_isEndEvent);
    } else {
        _goData.SetActive(true);
        _textDataText.SetTerm("mtt_leaderboard_noti1");
    }
}

bool ShowLeaderBoardPeriod(const Label& text, const QString& start, const QString& end, bool& hasEnded) {
    const LeaderBoardPeriod period = ReadLeaderBoardPeriod(start, end);
    // hasEnded keeps the caller's value here, so the caller has to initialise it.
    if (!period.IsReadable())
        return false;
    text.SetText(period.Text());
    const QDateTime now = GlobalFunction::GetCurrentUTCTime();
    // The end no longer belongs to the race: with an end of 12:00:00, the race still runs at
    // 11:59:59, and at 12:00:00 hasEnded is true and the answer false. Before the start both are
    // false.
    hasEnded = period.HasEnded(now);
    return period.IsRunning(now);
}
