/*
 * Opens the rake race popup in two stages. ShowPopup checks the parameters, clears what an earlier
 * showing left and starts a routine; the routine fetches the race from the web service and fills
 * the period, the level, the player's line and the ranking. List rows are built on demand from
 * _lbList, so that vector has to be complete before the list gets its count.
 */
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "tournament/TournamentManager.h"
#include "tournament/live/LeaderBoard.h"

namespace {

constexpr double kLoadingSeconds = 20;

// The values are positional and must follow the field order of LeaderBoardInfo. A missing key
// gives 0 or an empty string, as Qt's conversions do.
LeaderBoardInfo RowFrom(const QJsonObject& json) {
    return {json["r"].toInt(),    json["n"].toString(), json["cc"].toString(),
            json["p"].toString(), json["c"].toInt(),    json["v"].toString()};
}

} // namespace

// The running rake race of the table's stakes: its period, the player's own line and the ranking, fetched once.
class RakeRacePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        // The stake is part of the request, so the popup refuses to open without it.
        if (!GetParam().IsExistKey("sb")) {
            JQDebug::LogErr("RakeRacePopup", "ShowPopup - _vParam is null");
            return false;
        }
        if (!InstantiatePopup::ShowPopup())
            return false;
        _eventNo = TournamentManager::Instance().GetExistRakeRaceEventNo();
        _sb = GetParam().Get<int32_t>("sb");
        // Clears the previous showing's data and notices, so that nothing old is visible while the
        // request runs or after it fails.
        _lbList.clear();
        _isEndEvent = false;
        _goData.SetActive(false);
        _goEndOfEvent.SetActive(false);
        _goHelp.SetActive(false);
        _myLeaderBoardInfo->SetActive(false);
        _list.SetCount(0);
        // Started last, because the routine sends _eventNo and _sb and fills the state reset
        // above.
        StartRoutine(DoGetLeaderBoardList());
        return true;
    }

private:
    void Awake() override {
        // Builds a row when the list asks for it. An index outside _lbList gives an empty Node
        // instead of reading past the vector.
        _list.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= std::ssize(_lbList))
                return {};
            // The leaderboard's row: the board ranks the race as a leaderboard ranks its players.
            const Node row = _list.NewRow("Popup/Tournament/LiveLeaderBoardRow");
            row.SetName("item_RakeRace_" + QString::number(index));
            if (auto* item = row.GetBehaviour<gridItem_LeaderBoardListItem>())
                item->Set(_lbList[index], false);
            return row;
        });
        // Wraps an action so that the click sound comes first, which keeps the four buttons alike.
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
        WebApi::Fields fields;
        fields.emplace_back("eventno", _eventNo);
        fields.emplace_back("sb", _sb);
        // The call and its overlay share one limit of 20 seconds.
        const WebAnswer answer = co_await WebApi::WithOverlay(
            WebApi::Call(WebApi::Endpoint::Event, 2, fields, kLoadingSeconds), {.limit = kLoadingSeconds});
        // Without an answer the error is logged; an answer that reports failure ends the routine
        // silently below. In both cases the popup stays open as ShowPopup left it, with an empty
        // list.
        if (!answer.Arrived()) {
            JQDebug::Log("DoGetLeaderBoardList", "Response error {0}", answer.error);
            co_return;
        }
        if (!answer.Succeeded())
            co_return;
        const QJsonObject& json = answer.json;
        const bool running =
            ShowLeaderBoardPeriod(_textPreiod, json["start"].toString(), json["end"].toString(), _isEndEvent);
        SetLevel(json["lv"].toInt());
        // The player's own line sits at the top level of the answer under the same keys as the
        // list entries, so RowFrom reads both.
        const LeaderBoardInfo mine = RowFrom(json);
        _myRank = mine._rank;
        _myLeaderBoardInfo->Set(mine, true);
        for (const QJsonValue entry : json["list"].toArray())
            _lbList.push_back(RowFrom(entry.toObject()));

        // A race that is running or has ended shows its ranking, or a notice if nobody is ranked.
        // In the remaining case just the other notice appears, and the list keeps its count of 0
        // even if rows were received.
        if (running || _isEndEvent) {
            _goData.SetActive(_lbList.empty());
            if (_lbList.empty())
                _textDataText.SetTerm("mtt_leaderboard_noti2");
            // Set after _lbList is filled, since OnFillRow reads the rows from it.
            _list.SetCount(static_cast<int>(_lbList.size()));
            _goEndOfEvent.SetActive(_isEndEvent);
        } else {
            _goData.SetActive(true);
            _textDataText.SetTerm("mtt_leaderboard_noti1");
        }
    }

    // Levels 1 to 4 have a term of their own: 3 gives "rakerace_stakes_group3". Anything else,
    // such as the 0 of a missing "lv", uses the "none" term.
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
    UI_FIELD(gridItem_LeaderBoardListItem, _myLeaderBoardInfo);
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

REGISTER_BEHAVIOUR(RakeRacePopup);
