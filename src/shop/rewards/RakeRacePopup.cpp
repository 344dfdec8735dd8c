#include "boot/AccountManager.h"
#include "boot/WebApi.h"
#include "boot/tables/Countries.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "tournament/TournamentManager.h"

namespace {

constexpr double kLoadingSeconds = 20;
// The own nickname's row stands out in this colour.
constexpr auto kHighlight = "#FFF999";

struct LeaderBoardInfo {
    int32_t _rank = 0;
    QString _nickName;
    QString _flag;
    QString _point;
    int32_t _currency = 0;
    QString _value;

    static LeaderBoardInfo From(const QJsonObject& json) {
        return {json["r"].toInt(),    json["n"].toString(), json["cc"].toString(),
                json["p"].toString(), json["c"].toInt(),    json["v"].toString()};
    }
};

// Reward points come in hundredths and show their cents only when there are any: 150 is 1.50, 200 is 2.
QString PointsPrize(const QString& value) {
    const int64_t hundredths = value.toLongLong();
    return hundredths % 100 == 0 ? GlobalFunction::GroupDigits(hundredths / 100)
                                 : GlobalFunction::DisplayChipText(hundredths).section('.', 0, 0) + '.' +
                                       QString::number(std::abs(hundredths % 100)).rightJustified(2, '0');
}

// One line of the ranking: rank, player, points and prize. Its texts come from the server.
class gridItem_RakeRaceListItem final : public Behaviour {
public:
    void Set(const LeaderBoardInfo& info, bool isMine) {
        _textRank.SetText(QString::number(info._rank));
        _textNick.SetText(info._nickName);
        const bool flagged = info._nickName != "-" && Countries::IndexOf(info._flag) >= 0;
        _imageFlag.SetActive(flagged);
        if (flagged)
            _imageFlag.SetSprite(info._flag.toLower());
        _textPoint.SetText(info._point);
        for (const Node& prize : {_goGold, _goTicket, _goAmbassador, _goTeamPro})
            prize.SetActive(false);
        SetCurrency(info._currency, info._value);
        if (!isMine)
            SetMyRankHighlight(info._nickName, AccountManager::Instance().userName);
        SetActive(true);
    }

private:
    void SetCurrency(int32_t kind, const QString& value) {
        const auto gold = [&](const QString& icon, const QString& text) {
            _goGold.SetActive(true);
            _imageIcon.SetActive(!icon.isEmpty());
            if (!icon.isEmpty())
                _imageIcon.SetSprite(icon);
            _textGold.SetText(text);
        };
        switch (kind) {
        case 0: return gold({}, GlobalFunction::DisplayChipText(value.toLongLong()));
        case 2: return _goTeamPro.SetActive(true);
        case 3: return _goAmbassador.SetActive(true);
        case 11: return gold("mark/gold", GlobalFunction::DisplayChipText(value.toLongLong()));
        case 13:
            _goTicket.SetActive(true);
            _textTicket.SetText(value);
            return;
        case 15: return gold("mark/jewel", GlobalFunction::GroupDigits(value.toLongLong()));
        case 16: return gold("mark/reward_point", PointsPrize(value));
        default: return;
        }
    }

    void SetMyRankHighlight(const QString& nickname, const QString& mine) {
        const QString colour = nickname == mine ? kHighlight : "text";
        for (const Label& text : {_textRank, _textNick, _textPoint, _textGold})
            text.SetColor(colour);
    }

    UI_FIELD(Label, _textRank);
    UI_FIELD(Label, _textNick);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textPoint);
    UI_FIELD(Image, _imageIcon);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Node, _goGold);
    UI_FIELD(Node, _goTicket);
    UI_FIELD(Label, _textTicket);
    UI_FIELD(Node, _goAmbassador);
    UI_FIELD(Node, _goTeamPro);
};

// The running rake race of the table's stakes: its period, the player's own line and the ranking, fetched once.
class RakeRacePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        if (!GetParam().IsExistKey("sb")) {
            JQDebug::LogErr("RakeRacePopup", "ShowPopup - _vParam is null");
            return false;
        }
        if (!InstantiatePopup::ShowPopup())
            return false;
        _eventNo = TournamentManager::Instance().GetExistRakeRaceEventNo();
        _sb = GetParam().Get<int32_t>("sb");
        _lbList.clear();
        _isEndEvent = false;
        _goData.SetActive(false);
        _goEndOfEvent.SetActive(false);
        _goHelp.SetActive(false);
        _myLeaderBoardInfo->SetActive(false);
        _list.SetCount(0);
        StartRoutine(DoGetLeaderBoardList());
        return true;
    }

private:
    void Awake() override {
        _list.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= std::ssize(_lbList))
                return {};
            const Node row = _list.NewRow("Popup/Shop/rows/RakeRaceRow");
            row.SetName("item_RakeRace_" + QString::number(index));
            if (auto* item = row.GetBehaviour<gridItem_RakeRaceListItem>())
                item->Set(_lbList[index], false);
            return row;
        });
        const auto click = [this](auto action) {
            return [this, action] {
                UIUtil::PlayClick();
                action();
            };
        };
        _buttonClose.OnClick(this, click([this] { ClosePopup(); }));
        _buttonHelp.OnClick(this, click([this] { _goHelp.SetActive(true); }));
        _buttonHelpClose.OnClick(this, click([this] { _goHelp.SetActive(false); }));
        _buttonEndOK.OnClick(this, click([this] { _goEndOfEvent.SetActive(false); }));
    }

    Routine DoGetLeaderBoardList() {
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(kLoadingSeconds);
        WebApi::Fields fields;
        fields.emplace_back("eventno", _eventNo);
        fields.emplace_back("sb", _sb);
        const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::Event, 2, fields, kLoadingSeconds);
        PopupManager::Instance().HideLoadingUI();
        if (!answer.Arrived()) {
            JQDebug::Log("DoGetLeaderBoardList", "Response error {0}", answer.error);
            co_return;
        }
        if (!answer.Succeeded())
            co_return;
        const QJsonObject& json = answer.json;
        const bool running = SetPeriod(json["start"].toString(), json["end"].toString());
        SetLevel(json["lv"].toInt());
        const LeaderBoardInfo mine = LeaderBoardInfo::From(json);
        _myRank = mine._rank;
        _myLeaderBoardInfo->Set(mine, true);
        for (const QJsonValue entry : json["list"].toArray())
            _lbList.push_back(LeaderBoardInfo::From(entry.toObject()));

        if (running || _isEndEvent) {
            _goData.SetActive(_lbList.empty());
            if (_lbList.empty())
                _textDataText.SetTerm("mtt_leaderboard_noti2");
            _list.SetCount(static_cast<int>(_lbList.size()));
            _goEndOfEvent.SetActive(_isEndEvent);
        } else {
            _goData.SetActive(true);
            _textDataText.SetTerm("mtt_leaderboard_noti1");
        }
    }

    // True while the event runs. Texts that are no date leave the period as it was, and count as not started.
    bool SetPeriod(const QString& start, const QString& end) {
        const QDateTime from = GlobalFunction::ParseDateTime(start);
        const QDateTime to = GlobalFunction::ParseDateTime(end);
        if (!from.isValid() || !to.isValid())
            return false;
        _textPreiod.SetText(Terms::Get("mtt_leaderboard_period") + " : " +
                            GlobalFunction::GetTimeString_noSec(from.toLocalTime()) + " ~ " +
                            GlobalFunction::GetTimeString_noSec(to.toLocalTime()));
        const QDateTime now = GlobalFunction::GetCurrentUTCTime();
        if (from > now)
            return false;
        if (now < to)
            return true;
        _isEndEvent = true;
        return false;
    }

    void SetLevel(int level) {
        _textLevel.SetTerm(level >= 1 && level <= 4 ? "rakerace_stakes_group" + QString::number(level)
                                                    : QString("rakerace_stakes_group_none"));
    }

    UI_FIELD(ListView, _list);
    UI_FIELD(Node, _goEndOfEvent);
    UI_FIELD(Node, _goHelp);
    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textPreiod);
    UI_FIELD(Node, _goData);
    UI_FIELD(Label, _textDataText);
    UI_FIELD(gridItem_RakeRaceListItem, _myLeaderBoardInfo);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonHelp);
    UI_FIELD(Button, _buttonHelpClose);
    UI_FIELD(Button, _buttonEndOK);

    int32_t _eventNo = 0;
    int32_t _myRank = 0;
    int32_t _sb = 0;
    bool _isEndEvent = false;
    std::vector<LeaderBoardInfo> _lbList;
};

} // namespace

REGISTER_BEHAVIOUR(gridItem_RakeRaceListItem);
REGISTER_BEHAVIOUR(RakeRacePopup);
