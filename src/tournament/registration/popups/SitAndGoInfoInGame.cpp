/*
 * Shows a running sit-and-go from pushed messages: ShowPopup reads the keys from its parameters,
 * connects four signal handlers and then asks for the streams that feed them. The handlers drop
 * messages whose table number is not _tableNo, so the keys must be set before the first request
 * goes out. Select swaps the panels and opens or closes the ranking stream, while the blind levels
 * are asked for afresh when their tab is chosen. OnDisable undoes all of it: the connections, the
 * streams, the delayed start and the clock.
 */
#include "boot/AccountManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "lobby/lists/Subscription.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/records/TableInfo.h"
#include "table/core/records/TableInfoManager.h"
#include "tournament/info/InformationRows.h"
#include "tournament/info/ingame/TournamentInfoInGamePopup.h"

// A sit-and-go at its table: how long it runs, the entries, the player's place, the level and the first prizes, with
// the ranking and the blind levels in two tabs. The detail and prize streams live with the popup, the ranking's with
// its tab.
class SitAndGoInfoInGamePopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    // The values are indexes into both _goTap and _goPanel, so the order here must match the order
    // of the tabs and the panels in the layout.
    enum class Tab { Ranking, Blinds };

    void Awake() override;
    void OnDisable() override;
    void Select(Tab tab);
    void OnDetail(const JQVariant& bag);
    void OnPrizes(const JQVariant& bag);
    void OnRanking(const JQVariant& bag);
    void OnBlinds(const JQVariant& bag);
    int32_t MyRanking() const;
    // The start is taken by value because the routine lives on after the call that began it; a
    // reference to the caller's local would dangle at the first resume.
    Routine ShowRunningTime(QDateTime start);

    UI_FIELD(TournamentBlindsInfoPanel, _blindsInfoPanel);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textPlayTime);
    UI_FIELD(Label, _textEntries);
    UI_FIELD(Label, _textMyRank);
    UI_FIELDS(Node, _goPrize);
    UI_FIELDS(Label, _textPrize);
    UI_FIELDS(Image, _imageCurrency);
    UI_FIELDS(Node, _goPanel);
    UI_FIELDS(Toggle, _goTap);
    UI_FIELD(ListView, _rankingList);
    UI_FIELD(ListView, _blindList);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = -1;
    int32_t _tournamentIndex = -1;
    int32_t _tableNo = -1;
    bool _isClub = false;
    std::vector<P_SNG_Rank_Change> _ranking;
    int32_t _myRanking = 0;
    std::vector<_s_blind> _levels;
    Subscription _details;
    Subscription _prizes;
    Subscription _rankingStream;
    RoutineHandle _runningTime;
    RoutineHandle _rankingStart;
};

REGISTER_BEHAVIOUR(SitAndGoInfoInGamePopup);

namespace {

constexpr int kFirstRow = 0;
constexpr int kLastRow = 10;
constexpr double kRankingDelay = 0.01;

} // namespace

void SitAndGoInfoInGamePopup::Awake() {
    for (size_t tab = 0; tab < _goTap.size(); ++tab)
        _goTap[tab].OnChanged(this, [this, tab](bool on) {
            // The tab being turned off reports a change as well; without this test it would select
            // its own panel again.
            if (on) {
                UIUtil::PlayClick();
                Select(static_cast<Tab>(tab));
            }
        });
    // The list asks for rows by index and reads them from _ranking, so _ranking must be replaced
    // before the list is counted or refreshed. An index outside the rows gives an empty node.
    _rankingList.OnFillRow(this, [this](int index) -> Node {
        if (index < 0 || index >= static_cast<int>(_ranking.size()))
            return {};
        const P_SNG_Rank_Change& entry = _ranking[static_cast<size_t>(index)];
        const Node row = _rankingList.NewRow("Popup/Tournament/TourRankingRow");
        row.SetName("TourRankingRow_" + QString::number(index));
        row.GetBehaviour<gridItem_TournamentRankingListItem>()->Set(index, entry.ranking, entry.user_name, entry.flag,
                                                                    entry.stack, _myRanking, _isClub ? 1 : 0);
        return row;
    });
    _blindList.OnFillRow(this, [this](int index) -> Node {
        if (index < 0 || index >= static_cast<int>(_levels.size()))
            return {};
        const _s_blind& level = _levels[static_cast<size_t>(index)];
        const Node row = _blindList.NewRow("Popup/Tournament/TourInfoBlindRow");
        row.SetName("TourInfoBlindRow_" + QString::number(index));
        row.Set("odd", index % 2 == 1);
        row.GetBehaviour<gridItem_Info_Blind>()->Set(index, level.level, level.sb, level.bb, level.ante, 0,
                                                     level.interval, level.break_time, false, 0, 0);
        return row;
    });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool SitAndGoInfoInGamePopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    if (bag.Count() == 0) {
        JQDebug::LogErr("SitAndGoInfoInGamePopup", "ShowPopup - _vParam is null");
        return false;
    }
    _gcKey = bag.Get<int64_t>("gcKey", -1);
    _tournamentIndex = bag.Get<int32_t>("TournamentIndex", -1);
    _tableNo = bag.Get<int32_t>("TableNo", -1);
    // The table's record decides between club chips and gold, so without one the popup declines to
    // open, before anything is connected or requested.
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return false;
    _isClub = table->clubNumber != 0;
    for (const Image& icon : _imageCurrency)
        icon.SetSprite(_isClub ? "club_chip" : "gold");
    // The prize lines stay hidden until OnPrizes has amounts for them, so a popup shown again does
    // not start with old prizes.
    for (const Node& line : _goPrize)
        line.SetActive(false);
    _textPlayTime.SetText({});
    _textMyRank.SetText("-");
    // The handlers are connected ahead of the requests below, so that no answer can arrive while
    // nobody listens.
    SignalManager::Connect(stringSignalGetTournamentDetailUpdate, this, &SitAndGoInfoInGamePopup::OnDetail);
    SignalManager::Connect(stringSignalGetTournamentPrizeUpdate, this, &SitAndGoInfoInGamePopup::OnPrizes);
    SignalManager::Connect(stringSignalGetTournamentEntryUpdate, this, &SitAndGoInfoInGamePopup::OnRanking);
    SignalManager::Connect(stringSignalGetTournamentBlindUpdate, this, &SitAndGoInfoInGamePopup::OnBlinds);
    const int32_t tourNo = _tournamentIndex, tableNo = _tableNo;
    NetworkManager& network = NetworkManager::Instance();
    // The closing request holds copies of the two numbers, so it names the stream that was opened
    // even if the members have changed by then.
    _details.Begin([=](NetworkManager& net) { net.lcs_tgm_P_SNG_Detail_End_REQ(tourNo, tableNo); });
    network.lcs_tgm_P_SNG_Detail_Start_REQ(tourNo, tableNo);
    _prizes.Begin([=](NetworkManager& net) { net.lcs_tgm_P_SNG_Prize_End_REQ(tourNo, tableNo); });
    network.lcs_tgm_P_SNG_Prize_Start_REQ(tourNo, tableNo, kFirstRow, kLastRow);
    _goTap.front().SetOn(true);
    // If turning the tab on has already run Select through its handler, this second run stops the
    // delay still pending and starts a new one, so the ranking is asked for once.
    Select(Tab::Ranking);
    return TablePopup::ShowPopup();
}

void SitAndGoInfoInGamePopup::OnDisable() {
    SignalManager::Disconnect(stringSignalGetTournamentDetailUpdate, this, &SitAndGoInfoInGamePopup::OnDetail);
    SignalManager::Disconnect(stringSignalGetTournamentPrizeUpdate, this, &SitAndGoInfoInGamePopup::OnPrizes);
    SignalManager::Disconnect(stringSignalGetTournamentEntryUpdate, this, &SitAndGoInfoInGamePopup::OnRanking);
    SignalManager::Disconnect(stringSignalGetTournamentBlindUpdate, this, &SitAndGoInfoInGamePopup::OnBlinds);
    _details.End();
    _prizes.End();
    _rankingStream.End();
    // A start still waiting out its delay would otherwise open the ranking stream after it was
    // ended here, with nothing left to close it.
    _rankingStart.Stop();
    _runningTime.Stop();
}

void SitAndGoInfoInGamePopup::Select(Tab tab) {
    for (size_t index = 0; index < _goPanel.size(); ++index)
        _goPanel[index].SetActive(static_cast<int>(index) == static_cast<int>(tab));
    const int32_t tourNo = _tournamentIndex, tableNo = _tableNo;
    // Going to the blinds within the delay must cancel the pending start; it would otherwise open
    // the ranking stream behind the other tab.
    _rankingStart.Stop();
    if (tab == Tab::Ranking) {
        // The ranking is asked for a moment after its tab shows, behind the popup's own streams.
        _rankingStart = After(kRankingDelay, [this, tourNo, tableNo] {
            _rankingStream.Begin([=](NetworkManager& net) { net.lcs_tgm_P_SNG_Ranking_End_REQ(tourNo, tableNo); });
            NetworkManager::Instance().lcs_tgm_P_SNG_Ranking_Start_REQ(tourNo, tableNo, kFirstRow, kLastRow, _isClub);
        });
    } else {
        _rankingStream.End();
        // The levels come as a single answer and not as a stream, so there is nothing to end when
        // the tab is left.
        NetworkManager::Instance().lcs_tgm_P_SNG_Blinds_REQ(tourNo, tableNo);
    }
}

// Every stream's messages name their table. The popups of two sit-and-go tables share the signals: taken unfiltered,
// one table's figures, ranking and levels would show at the other.
void SitAndGoInfoInGamePopup::OnDetail(const JQVariant& bag) {
    const auto* push = bag.GetObject<P_SNG_Detail_Change_INFO>("change_Info");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!push || push->table_no != _tableNo || !table)
        return;
    const P_SNG_Detail_Info& data = push->data;
    // Places count from 1: a rank of 3 shows as "3", while 0 or a negative one shows a dash.
    _textMyRank.SetText(push->rank < 1 ? QString("-") : QString::number(push->rank));
    // The old clock stops before a new one may start, as two would write to the same label. It
    // also has to stop when the state is no longer play.
    _runningTime.Stop();
    // A start of 0 is none given: the table's own start notice, when it had one, tells it instead, and a clock counted
    // from 1970 is never shown.
    const QDateTime given = data.time_start > 0 ? GlobalFunction::ToLocalTime(data.time_start) : QDateTime();
    // The time is kept in the table's record only when that has none, so a start already known
    // there is not overwritten.
    if (data.state == _e_state::play && given.isValid() && !table->tounamentStartTime.isValid())
        table->tounamentStartTime = given;
    // For the clock itself the push comes first and the record second. With neither valid, the
    // label is cleared below.
    const QDateTime start = given.isValid() ? given : table->tounamentStartTime;
    if (data.state == _e_state::play && start.isValid())
        _runningTime = StartRoutine(ShowRunningTime(start));
    else
        _textPlayTime.SetText({});
    _textTitle.SetText(QString::number(table->tournamentIndex) + " - " + data.name);
    // The current and next blinds come from the table's record, not from this push, which only
    // prompts the panel to be filled again.
    _blindsInfoPanel->Set(_gcKey, table->currentLevel, table->blindsTime, table->smallBlind, table->bigBlind,
                          table->ante, table->nextSmallBlind, table->nextBigBlind, table->nextAnte, -1, 0);
    _textEntries.SetText(GlobalFunction::GroupDigits(data.remain_players) + " / " +
                         GlobalFunction::GroupDigits(data.reg_players));
}

// Hours are not wrapped at a day.
Routine SitAndGoInfoInGamePopup::ShowRunningTime(QDateTime start) {
    co_await Seconds(0.1);
    while (true) {
        // A start still ahead of the player's clock would give a negative count, so it is held at
        // 0. A start 90 minutes ago gives 5400 seconds.
        const int64_t seconds = std::max<int64_t>(0, start.secsTo(GlobalFunction::GetCurrentUTCTime().toLocalTime()));
        _textPlayTime.SetText("(Running For " + GlobalFunction::GetTimeStringHour(seconds) + ")");
        // The loop has no end of its own; stopping _runningTime ends it. Five passes a second keep
        // the shown second from lagging noticeably.
        co_await Seconds(0.2);
    }
}

void SitAndGoInfoInGamePopup::OnPrizes(const JQVariant& bag) {
    const auto* push = bag.GetObject<P_SNG_Prize_Change_INFO>("change_Info");
    if (!push || push->table_no != _tableNo || !TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey))
        return;
    const auto money = _isClub ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
    for (size_t line = 0; line < _goPrize.size(); ++line) {
        const bool shows = line < push->datas.size() && line < _textPrize.size();
        _goPrize[line].SetActive(shows);
        if (shows)
            _textPrize[line].SetText(GlobalFunction::DisplayChipText(push->datas[line].curreny_1_Cnt, money));
    }
}

void SitAndGoInfoInGamePopup::OnRanking(const JQVariant& bag) {
    const auto* push = bag.GetObject<P_SNG_Ranking_Change_INFO>("change_Info");
    if (!push || push->table_no != _tableNo)
        return;
    // Compared before _ranking is replaced, since afterwards the sizes would always agree. Going
    // from 9 rows to 9 just refreshes them; going from 9 to 8 sets the count too. Empty lists
    // never count as the same, so the first push sets the count even when it brings no rows.
    const bool sameCount = push->datas.size() == _ranking.size() && !_ranking.empty();
    _ranking = push->datas;
    // This searches the new rows, so it follows the assignment, and it precedes the refresh
    // because the row filler passes _myRanking to each row.
    _myRanking = MyRanking();
    if (!sameCount)
        _rankingList.SetCount(static_cast<int>(_ranking.size()));
    _rankingList.Refresh();
}

// The place of the first row under the nickname of the player's seat; 0 for one who only watches.
int32_t SitAndGoInfoInGamePopup::MyRanking() const {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    const auto seat = table ? table->GetMySeatInfo() : nullptr;
    if (!seat || !seat->userInfo)
        return 0;
    // The search covers the rows held, which are the ones the stream was asked for. A seated
    // player whose nickname is not among them gets 0 too.
    for (const P_SNG_Rank_Change& row : _ranking)
        if (row.user_name == seat->userInfo->nickName)
            return row.ranking;
    return 0;
}

void SitAndGoInfoInGamePopup::OnBlinds(const JQVariant& bag) {
    const auto* answer = bag.GetObject<P_SNG_Blinds_RES>("info_res");
    if (!answer || answer->table_no != _tableNo)
        return;
    _levels = answer->datas;
    _blindList.SetCount(static_cast<int>(_levels.size()));
    _blindList.Refresh();
}
