// The club's statistics for its hosts: a period's totals and its games, 40 a page, and for one game its detail with
// its players, 40 a page, ordered by the filter. Everything comes from the club's web API and lives in the popups.

#include "club/admin/common/ClubWebCall.h"
#include "club/admin/common/PeriodPicker.h"
#include "club/admin/stats/ClubStatistics.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedList.h"
#include "framework/lists/PagedRows.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "framework/widgets/ComboBox.h"

namespace {

// Used both as the page size of the two paged lists and as the page_rows of their web calls, so
// one constant keeps the two in step.
constexpr int kPageRows = 40;
constexpr auto kGameRow = "Popup/Club/rows/ClubDataRow";
constexpr auto kPlayerRow = "Popup/Club/rows/ClubDataDetailRow";

// Puts a space and a colon after the translated term, so a term reading "Rake" comes out as "Rake
// :".
QString Labelled(const char* term) {
    return Format("{0} :", Terms::Get(term));
}

// Wherever they stand, the game's pill is green and a tournament's type purple.
void ColourGameTypes(const Label& game, const Label& type) {
    // Only the colours are set here. The caller says which pill holds the game and which the type,
    // because the two change places between a ring game and a tournament.
    game.As<Panel>().SetColor("green");
    type.As<Panel>().SetColor("purple");
}

// The last page asks only for the rows that remain of the total.
int RowsOfPage(int page, int64_t total) {
    // The total is capped at the 32-bit limit before the page count is worked out, since
    // GetMaxPage is given an int.
    const int lastPage = GlobalFunction::GetMaxPage(int(std::min<int64_t>(total, INT32_MAX)), kPageRows);
    // With 95 rows in all, pages 1 and 2 ask for 40 each and page 3 for the 15 left. Page 1 asks
    // for the full 40 whatever the total is, so it can go out before the total is known.
    return page > 1 && page == lastPage
               ? GlobalFunction::GetItemCountInCurrentPage(page, lastPage, int(total), kPageRows)
               : kPageRows;
}

} // namespace

// --- One game of the list

class gridItem_ClubData final : public Behaviour {
public:
    void Set(int32_t clubNumber, const ClubDataInfo& game) {
        // The club and the whole game are kept because the click handler reads them when the row
        // is tapped. That lets one handler, attached in Awake, serve whatever game the row shows
        // at the time.
        _clubNumber = clubNumber;
        _game = game;
        _textDate.SetText(GlobalFunction::ConvertUTCToLocalTime(game.date, true));
        GlobalFunction::SetGameTypeImage(_imageGameType1, _imageGameType2, game.siNumber,
                                         TournamentTypeOf(game.tableNumber));
        // For a tournament the second pill holds the game and the first its type, the other way
        // round from a ring game, so the colours are handed over swapped.
        const bool tournament = IsTournamentKind(game.siNumber);
        if (tournament)
            ColourGameTypes(_imageGameType2, _imageGameType1);
        else
            ColourGameTypes(_imageGameType1, _imageGameType2);
        if (tournament) {
            // The stake cell has three readings: a tournament's buy-in, the single stake of
            // OFC_NORMAL, which is kept in smallBlind, and small/big blind for the other kinds.
            // Amounts are hundredths, so blinds of 50 and 100 stand for half a chip and one chip.
            _textBuyinStakeLabel.SetText(Labelled("common_buyin_small"));
            _textBuyinStake.SetText(GlobalFunction::DisplayClubChipText(game.buyin));
        } else if (game.siNumber == _e_si_no::OFC_NORMAL) {
            _textBuyinStakeLabel.SetText(Labelled("common_stakes"));
            _textBuyinStake.SetText(GlobalFunction::DisplayClubChipText(game.smallBlind));
        } else {
            _textBuyinStakeLabel.SetText(Labelled("mtt_blinds_blinds"));
            _textBuyinStake.SetText(GlobalFunction::DisplayClubChipText(game.smallBlind) + "/" +
                                    GlobalFunction::DisplayClubChipText(game.bigBlind));
        }
        _textRakeFeeLabel.SetText(Labelled(tournament ? "tournament_fee" : "common_rake"));
        // Already text when it arrives, so it is shown as it came; the total below is a number in
        // hundredths and needs formatting.
        _textRakeFee.SetText(game.rakeFee);
        _textTotalRakeFee.SetText(GlobalFunction::DisplayClubChipText(game.totalRakeFee));
    }

private:
    void Awake() override {
        Root().As<Button>().OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager& popups = PopupManager::Instance();
            // The same test that chose the labels in Set chooses the detail popup. The game's
            // kind, number and table go along because the detail popup asks the web API for the
            // game by these three.
            if (IsTournamentKind(_game.siNumber))
                popups.ShowClubDataDetailTourneyPopup(_clubNumber, _game.siNumber, _game.number, _game.tableNumber);
            else
                popups.ShowClubDataDetailRingGamePopup(_clubNumber, _game.siNumber, _game.number, _game.tableNumber);
        });
    }

    UI_FIELD(Label, _textDate);
    UI_FIELD(Label, _imageGameType1);
    UI_FIELD(Label, _imageGameType2);
    UI_FIELD(Label, _textBuyinStakeLabel);
    UI_FIELD(Label, _textBuyinStake);
    UI_FIELD(Label, _textRakeFeeLabel);
    UI_FIELD(Label, _textRakeFee);
    UI_FIELD(Label, _textTotalRakeFee);

    int32_t _clubNumber = 0;
    ClubDataInfo _game;
};

REGISTER_BEHAVIOUR(gridItem_ClubData);

// --- The period, its totals and its games

class ClubDataPopup final : public InstantiatePopup {
public:
    // The list calls back whenever it wants a page, and _period is read at that moment. It must
    // therefore hold the new period before the list is reloaded.
    ClubDataPopup()
        : _games(kPageRows, PageEnd::LastPage, [this](PageAsk ask) { StartRoutine(DoGetPage(ask, _period)); }) {}

    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        // Stored before a period is chosen, because the period's change handler starts the web
        // calls and they carry this number.
        _clubNumber = GetParam().GetInt("ClubNumber");
        _periodPicker->SetPresets(Periods::kStatistics, PeriodPicker::CalendarRange::SwitchesPresetsOff);
        // Yesterday, whatever the template shows as on.
        _periodPicker->Choose(0);
        return true;
    }

    void ClosePopup() override {
        InstantiatePopup::ClosePopup();
        PopupManager& popups = PopupManager::Instance();
        // Either detail may have been opened from a row of this list, so both are closed with it
        // and neither is left standing alone.
        popups.ClosePopup(PopupType::ClubDataDetailRingGame);
        popups.ClosePopup(PopupType::ClubDataDetailTourney);
    }

private:
    void Awake() override {
        // This handler is what loads data: ShowPopup only chooses a period, and both the totals
        // and the first page follow from that choice.
        _periodPicker->OnChanged(this, [this](const ChosenPeriod& period) { SendGetData(period); });
        _games.AskAtBottomEdge();
        _scroll.OnBottomReached(this, [this] { _games.Next(); });
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // The row is handed the popup's club number as well as the game, since it opens the
            // detail by itself and has no other way to learn the club.
            return PagedRow<gridItem_ClubData>(
                _scroll, _games, index, kGameRow,
                [this](gridItem_ClubData& item, const ClubDataInfo& game) { item.Set(_clubNumber, game); });
        });
        _buttonExport.OnClick(this, [this] { OnClickExportExcel(); });
        _buttonGuide.OnClick(this, [] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "Under development");
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // A new period starts again from its first page; whatever the one before still sends is dropped. The games of
    // the period before stay until that page comes, and stay when it does not.
    void SendGetData(const ChosenPeriod& period) {
        // The order matters. The new period is stored for the list's callback, the counter moves
        // on so that earlier totals no longer match, and the old total is forgotten before page 1
        // is asked. Choosing two periods quickly gives asks 1 and 2; when the answer to 1 arrives,
        // 1 differs from 2 and it is dropped.
        _period = period;
        ++_totalsAsked;
        _total.reset();
        StartRoutine(DoGetTotals(_totalsAsked, period));
        _games.ReloadInPlace();
        ShowGames();
    }

    WebApi::Fields PeriodFields(const ChosenPeriod& period) const {
        // Totals and pages are both asked with these fields, so the count that bounds the pages is
        // a count of the same games.
        return {{"club", _clubNumber},
                {"searchdt1", period.code},
                {"searchdt_from", period.from},
                {"searchdt_to", period.to}};
    }

    // The period is taken by value, so it lives in the coroutine and stays the one that was asked
    // for, even if another is chosen while the answer is awaited.
    Routine DoGetTotals(uint64_t asked, ChosenPeriod period) {
        const WebApi::Fields fields = PeriodFields(period);
        const WebAnswer answer =
            co_await ClubWebCall(WebApi::Endpoint::Club, 3, fields, ClubWebReport("ClubDataPopup"));
        // Checked after the wait, as the counter may have moved in the meantime. A failed or
        // outdated answer changes neither the labels nor the total.
        const std::optional<ClubDataTotals> totals = ClubStatisticsReply::Totals(answer);
        if (!totals || asked != _totalsAsked)
            co_return;
        // The games of the period count its pages, whichever of the two answers came first.
        _total = totals->games;
        _games.SetTotal(totals->games);
        _textGames.SetText(GlobalFunction::GroupDigits(totals->games));
        _textHands.SetText(GlobalFunction::GroupDigits(totals->hands));
        _textRakeFee.SetText(GlobalFunction::DisplayClubChipText(totals->rakeAndFees));
        _textInsurance.SetText(GlobalFunction::DisplayClubChipText(totals->insurance));
    }

    Routine DoGetPage(PageAsk ask, ChosenPeriod period) {
        WebApi::Fields fields = PeriodFields(period);
        // Without totals yet, 0 is passed and a full page of 40 is asked for. Once they are known,
        // the last page shrinks to what remains.
        fields.emplace_back("page_rows", RowsOfPage(ask.page, _total.value_or(0)));
        fields.emplace_back("page", ask.page);
        const WebAnswer answer =
            co_await ClubWebCall(WebApi::Endpoint::Club, 4, fields, ClubWebReport("ClubDataPopup"));
        std::optional<std::vector<ClubDataInfo>> games = ClubStatisticsReply::Games(answer);
        // A failure is reported to the list under its own ask and returns before ShowGames, so a
        // page that could not be read does not bring up the no-data sign.
        if (!games)
            co_return _games.Fail(ask);
        // Append answers false for a page the list does not take, such as one from the period
        // before, and the rows on screen are then left alone.
        if (!_games.Append(ask, std::move(*games), _total))
            co_return;
        ShowGames();
        // The old games stayed in view while page 1 was on its way, so the list may be scrolled
        // far down. Only page 1 goes back to the top; a later page must not pull the reader away
        // from the place reached.
        if (ask.page == 1)
            _scroll.ScrollToRow(0);
    }

    void ShowGames() {
        _scroll.SetCount(_games.Count());
        _scroll.Refresh();
        // An empty list counts as no data only once loading has ended; otherwise the sign would
        // flash up during the first request.
        _goNoData.SetActive(_games.Count() == 0 && !_games.IsLoading());
    }

    // The export covers the period chosen here, and offers the union's data to a club in a union.
    void OnClickExportExcel() {
        UIUtil::PlayClick();
        // The club is looked up at the tap, because its union decides the kind of export. If the
        // club is not found, nothing opens.
        const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber);
        if (!club)
            return;
        // The bounds and the two texts are taken from the picker together, so the dates shown in
        // the export popup belong to the range it exports.
        const PeriodPicker::Bounds bounds = _periodPicker->ExportBounds();
        PopupManager::Instance().ShowClubDataExportPopup(
            club->unionNumber != 0 ? ClubDataExportType::UnionData : ClubDataExportType::ClubData, _clubNumber,
            bounds.from, bounds.to, _periodPicker->FromText(), _periodPicker->ToText());
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonGuide);
    UI_FIELD(Button, _buttonExport);
    UI_FIELD(PeriodPicker, _periodPicker);
    UI_FIELD(Label, _textGames);
    UI_FIELD(Label, _textRakeFee);
    UI_FIELD(Label, _textHands);
    UI_FIELD(Label, _textInsurance);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    int32_t _clubNumber = 0;
    ChosenPeriod _period;
    // Numbers the requests for totals; only the answer to the latest number is used.
    uint64_t _totalsAsked = 0;
    // Empty means the totals have not come yet, which is different from a known total of 0.
    std::optional<int64_t> _total;
    PagedList<ClubDataInfo> _games;
};

REGISTER_BEHAVIOUR(ClubDataPopup);

// --- One player of a game

class gridItem_ClubDataDetail final : public Behaviour {
public:
    void Set(int index, const ClubDataDetailInfo& player) {
        // Counting from 0, rows 1, 3 and 5 are raised and rows 0, 2 and 4 plain, which gives the
        // list its stripes.
        Root().As<Panel>().SetColor(index % 2 == 1 ? "raised" : "card");
        _textNickname.SetText(player.nickname);
        _textHandsOrRanking.SetText(GlobalFunction::GroupDigits(player.handOrRanking));
        _textValue.SetText(GlobalFunction::DisplayClubChipText(player.value));
    }

private:
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textHandsOrRanking);
    UI_FIELD(Label, _textValue);
};

REGISTER_BEHAVIOUR(gridItem_ClubDataDetail);

// --- One game's detail

class ClubDataDetailPopupBase : public InstantiatePopup {
public:
    ClubDataDetailPopupBase()
        : _players(kPageRows, PageEnd::LastPage, [this](PageAsk ask) { StartRoutine(DoGetPlayers(ask)); }) {}

    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        // All four values that identify the game are read before either request starts, since
        // GameFields builds both requests from them.
        _clubNumber = bag.GetInt("ClubNumber");
        _siNumber = bag.Get<_e_si_no>("SINumber", _e_si_no::none);
        _number = bag.GetInt("Number");
        _tableNumber = bag.GetInt("TableNumber");
        ++_detailAsked;
        _total.reset();
        StartRoutine(DoGetDetail(_detailAsked));
        // A full reload, unlike the games' ReloadInPlace, which would leave the players of the
        // game shown before under the new one.
        _players.Reload();
        ShowPlayers();
        return true;
    }

protected:
    // Fills the labels common to both kinds of game. It runs when the detail arrives, not when the
    // popup opens, and the two popups below extend it, calling this version first.
    virtual void DisplayInfo(const ClubDataDetail& detail) {
        _textDate.SetText(GlobalFunction::ConvertUTCToLocalTime(detail.date, true));
        // The game's kind comes first, a tournament's type after it.
        const _e_tour_type type = TournamentTypeOf(_tableNumber);
        if (IsTournamentKind(_siNumber)) {
            // For a tournament SetGameTypeImage fills its first argument with the type and its
            // second with the game, as the list's colours show. Swapping the pills here puts the
            // game first.
            GlobalFunction::SetGameTypeImage(_imageGameType2, _imageGameType1, _siNumber, type);
            _imageGameType2.SetActive(true);
        } else {
            GlobalFunction::SetGameTypeImage(_imageGameType1, _imageGameType2, _siNumber, type);
        }
        _textBuyin.SetText(GlobalFunction::DisplayClubChipText(detail.buyin));
        _textDuration.SetText(detail.duration);
        _textTotalPlayers.SetText(GlobalFunction::GroupDigits(detail.players));
        // The column's heading follows the kind because the same number in each player row is a
        // finishing place at a tournament and a count of hands at a ring game.
        _textHandsOrRankingTitle.SetTerm(IsTournamentKind(_siNumber) ? "common_ranking" : "common_hands");
    }

    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            return PagedRow<gridItem_ClubDataDetail>(
                _scroll, _players, index, kPlayerRow,
                [index](gridItem_ClubDataDetail& item, const ClubDataDetailInfo& player) { item.Set(index, player); });
        });
        _players.AskAtBottomEdge();
        _scroll.OnBottomReached(this, [this] { _players.Next(); });
        // Picking the chosen order again turns it round.
        _comboBoxFilter->OnChangeValue(this, [this] {
            _players.Reload();
            ShowPlayers();
            _scroll.ScrollToRow(0);
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    _e_si_no _siNumber{};
    int32_t _tableNumber = 0;

private:
    WebApi::Fields GameFields() const {
        // Detail and players are both asked with these four fields, so the player count in the
        // detail fits the pages of the list.
        return {{"club", _clubNumber}, {"si_no", int(_siNumber)}, {"num", _number}, {"table", _tableNumber}};
    }

    Routine DoGetDetail(uint64_t asked) {
        const WebApi::Fields fields = GameFields();
        const WebAnswer answer =
            co_await ClubWebCall(WebApi::Endpoint::Club, 5, fields,
                                 ClubWebReport("ClubDataDetailPopupBase", false, "DoGetDataDetail Response error "));
        const std::optional<ClubDataDetail> detail = ClubStatisticsReply::Detail(answer);
        // If the popup was shown for another game during the wait, the counter has moved on and
        // this detail belongs to the earlier one.
        if (!detail || asked != _detailAsked)
            co_return;
        // The players of the game count its pages, whichever of the two answers came first.
        _total = detail->players;
        _players.SetTotal(detail->players);
        DisplayInfo(*detail);
    }

    Routine DoGetPlayers(PageAsk ask) {
        WebApi::Fields fields = GameFields();
        // The web call counts its orders from 1 and the box from 0, so index 2 is sent as 3. With
        // nothing selected, an index of -1 is raised to 0 and sent as 1, the first order.
        fields.emplace_back("ordertype1", std::max(0, _comboBoxFilter->GetSelectIndex()) + 1);
        fields.emplace_back("ordertype2", static_cast<int>(_comboBoxFilter->GetSortOrder()));
        fields.emplace_back("page_rows", RowsOfPage(ask.page, _total.value_or(0)));
        fields.emplace_back("page", ask.page);
        const WebAnswer answer =
            co_await ClubWebCall(WebApi::Endpoint::Club, 6, fields,
                                 ClubWebReport("ClubDataDetailPopupBase", false, "DoGetDataDetail Response error "));
        std::optional<std::vector<ClubDataDetailInfo>> players = ClubStatisticsReply::Players(answer, _siNumber);
        if (!players)
            co_return _players.Fail(ask);
        // No scrolling here, unlike the games' first page: the filter's handler has already gone
        // to the top when it asked for the new order.
        if (_players.Append(ask, std::move(*players), _total))
            ShowPlayers();
    }

    void ShowPlayers() {
        _scroll.SetCount(_players.Count());
        _scroll.Refresh();
        _goNoData.SetActive(_players.Count() == 0 && !_players.IsLoading());
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textDate);
    UI_FIELD(Label, _imageGameType1);
    UI_FIELD(Label, _imageGameType2);
    UI_FIELD(Label, _textBuyin);
    UI_FIELD(Label, _textDuration);
    UI_FIELD(Label, _textTotalPlayers);
    UI_FIELD(Label, _textHandsOrRankingTitle);
    UI_FIELD(ComboBox, _comboBoxFilter);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    int32_t _clubNumber = 0;
    int32_t _number = 0;
    uint64_t _detailAsked = 0;
    std::optional<int64_t> _total;
    PagedList<ClubDataDetailInfo> _players;
};

// The ring game's version adds the rake, the stakes and the insurance to the common labels.
class ClubDataDetailRingGamePopup final : public ClubDataDetailPopupBase {
protected:
    void DisplayInfo(const ClubDataDetail& detail) override {
        ClubDataDetailPopupBase::DisplayInfo(detail);
        // Both parts are text from the server and are joined unchanged: a rake of "5%" with a cap
        // of "3" reads "5%(3)".
        _textRake.SetText(Format("{0}({1})", detail.rakeFee, detail.cap));
        _textRakeTotal.SetText(GlobalFunction::DisplayClubChipText(detail.totalRakeFee));
        // The same rule as in the list's row: OFC_NORMAL has one stake, the other kinds show both
        // blinds.
        _textStake.SetText(_siNumber == _e_si_no::OFC_NORMAL
                               ? GlobalFunction::DisplayClubChipText(detail.smallBlind)
                               : GlobalFunction::DisplayClubChipText(detail.smallBlind) + "/" +
                                     GlobalFunction::DisplayClubChipText(detail.bigBlind));
        _textInsurance.SetText(GlobalFunction::DisplayClubChipText(detail.insurance));
    }

private:
    UI_FIELD(Label, _textRake);
    UI_FIELD(Label, _textRakeTotal);
    UI_FIELD(Label, _textStake);
    UI_FIELD(Label, _textInsurance);
};

REGISTER_BEHAVIOUR(ClubDataDetailRingGamePopup);

// The tournament's version adds the entry fee, the fees taken in all and the starting chips.
class ClubDataDetailTourneyPopup final : public ClubDataDetailPopupBase {
protected:
    void DisplayInfo(const ClubDataDetail& detail) override {
        ClubDataDetailPopupBase::DisplayInfo(detail);
        _textEntryFee.SetText(detail.rakeFee);
        _textFeeTotal.SetText(GlobalFunction::DisplayClubChipText(detail.totalRakeFee));
        // Tournament chips are whole, not hundredths, so they are only grouped: 10000 means ten
        // thousand chips, where the club chip format would take it for 100.
        _textStartingChips.SetText(GlobalFunction::GroupDigits(detail.startingChips));
    }

private:
    UI_FIELD(Label, _textEntryFee);
    UI_FIELD(Label, _textFeeTotal);
    UI_FIELD(Label, _textStartingChips);
};

REGISTER_BEHAVIOUR(ClubDataDetailTourneyPopup);
