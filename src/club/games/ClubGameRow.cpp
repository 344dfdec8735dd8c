#include "club/games/ClubGameRow.h"

#include "club/core/ClubManager.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "lobby/JoinTable.h"
#include "table/core/records/TableCommonFuction.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(gridItem_Club_Game_Table);

namespace {

constexpr double kTapGuardSeconds = 2;
constexpr double kClockSeconds = 0.01;
// Option slots are 31 wide; the club's call-time and ratholing marks take 51.
constexpr int kOptionWidth = 31;
constexpr int kClubOptionWidth = 51;

// The seat count's icon, in the first slot of a ring game's icons.
const char* SeatCountIcon(int32_t seats) {
    switch (seats) {
    case 2: return "filter_2";
    case 3: return "filter_3";
    case 6: return "filter_6";
    case 9: return "filter_9";
    default: return nullptr;
    }
}

struct OptionIcon {
    uint32_t bit;
    const char* icon;
};

// In the order their icons take the free slots.
constexpr OptionIcon kRingOptions[] = {
    {1u << 0, "savings"}, {1u << 1, "add_circle"}, {1u << 2, "bolt"}, {1u << 3, "electric_bolt"}};
constexpr OptionIcon kTournamentOptions[] = {
    {1u << 0, "add_circle"}, {1u << 1, "replay"}, {1u << 2, "target"}, {1u << 3, "bolt"}, {1u << 4, "electric_bolt"}};

QString ClockText(int64_t seconds) {
    return GlobalFunction::GetTimeStringHour(std::max<int64_t>(seconds, 0));
}

} // namespace

Node gridItem_Club_Game_Table::Build(const ListView& list, int32_t clubNumber, const _s_club_list_info& game) {
    const Node row = list.NewRow("Lobby/rows/ClubGameRow");
    row.GetBehaviour<gridItem_Club_Game_Table>()->Set(clubNumber, game);
    return row;
}

void gridItem_Club_Game_Table::Awake() {
    _buttonEnter.OnClick(this, &gridItem_Club_Game_Table::OnClickEnter);
    _buttonInformation.OnClick(this, &gridItem_Club_Game_Table::OnClickInformation);
}

// A recycled row keeps one clock, stopped here and started again only for a game under way: a clock left running from
// the game the row showed before would give a tournament that has not started a countdown in this row and its start
// date in a fresh one. A sit-and-go that waits for the device's location is still entered.
void gridItem_Club_Game_Table::Set(int32_t clubNumber, const _s_club_list_info& game) {
    _clock.Stop();
    _isTapped = false;
    _clubNumber = clubNumber;
    _game = game;
    _textName.SetText(game.name);
    _goAuthorized.SetActive(game.authorized);
    _goUnion.SetActive(game.union_no != 0);
    for (const Icon& slot : _options) {
        slot.SetActive(false);
        slot.Set("width", kOptionWidth);
    }

    // Only a tournament's card answers a tap; a ring game is joined by its button.
    _buttonInformation.SetInteractable(TableCommonFuction::IsTounamentGame(game.si_no));
    if (TableCommonFuction::IsTounamentGame(game.si_no))
        SetTournament();
    else
        SetRing();
    ShowClock();
    if (game.is_start)
        _clock = StartRoutine(RunClock());
}

Routine gridItem_Club_Game_Table::RunClock() {
    while (true) {
        co_await Seconds(kClockSeconds);
        ShowClock();
    }
}

void gridItem_Club_Game_Table::SetRing() {
    const _s_club_list_info& game = _game;
    GlobalFunction::SetGameTypeImage(_textGameType, _textGameType2, game.si_no, _e_tour_type::none);
    if (game.si_no == _e_si_no::OFC_NORMAL && game.game_option == _e_game_option::progressive) {
        _textGameType2.SetTerm("club_game_progressive");
        _textGameType2.SetActive(true);
    }
    // An Open-face table's stake is its point value.
    _textStake.SetText(game.si_no == _e_si_no::OFC_NORMAL
                           ? GlobalFunction::DisplayClubChipText(game.sb)
                           : QString("%1/%2").arg(GlobalFunction::DisplayClubChipText(game.sb),
                                                  GlobalFunction::DisplayClubChipText(game.bb)));
    _textEntry.SetText(QString("%1/%2").arg(game.min).arg(game.max));
    _textBuyIn.SetText(GlobalFunction::DisplayClubChipText(game.buyin));
    _goRegistered.SetActive(false);
    _goWaiting.SetActive(false);
    _buttonEnter.Caption().SetTerm("club_game_sit");
    _instant = game.is_start ? GlobalFunction::ToLocalTime(game.time) : QDateTime();

    size_t slot = 0;
    const auto use = [&](const char* icon, int width = kOptionWidth) {
        if (slot < _options.size()) {
            _options[slot].SetIcon(icon);
            _options[slot].Set("width", width);
            _options[slot++].SetActive(true);
        }
    };
    if (const char* seats = SeatCountIcon(game.max))
        use(seats);
    for (const OptionIcon& option : kRingOptions)
        if (static_cast<uint32_t>(game.icon) & option.bit)
            use(option.icon);
    if (game.is_call_time)
        use("timer", kClubOptionWidth);
    if (game.ret_holing)
        use("lock_clock", kClubOptionWidth);
}

void gridItem_Club_Game_Table::SetTournament() {
    const _s_club_list_info& game = _game;
    GlobalFunction::SetGameTypeImage(_textGameType, _textGameType2, game.si_no, game.tour_type);
    _textStake.SetText(GlobalFunction::DisplayClubChipText(int64_t(game.buyin) + game.fee));
    _textEntry.SetText(QString("%1 / %2").arg(game.min).arg(game.max));
    _textBuyIn.SetText(GlobalFunction::DisplayClubChipText(game.buyin));
    const TournamentManager& tournaments = TournamentManager::Instance();
    _goRegistered.SetActive(tournaments.IsRegistTournament(game.tour_no));
    const bool playing =
        game.tour_type == _e_tour_type::sng_game ? game.is_sng_play : tournaments.IsPlayingTournament(game.tour_no);
    _buttonEnter.Caption().SetTerm(playing ? "common_playing" : "mtt_list_enter");
    _instant = GlobalFunction::ToLocalTime(game.time);
    _goWaiting.SetActive(game.tour_type == _e_tour_type::sng_game && !game.is_start);

    size_t slot = 0;
    for (const OptionIcon& option : kTournamentOptions)
        if ((static_cast<uint32_t>(game.icon) & option.bit) && slot < _options.size()) {
            _options[slot].SetIcon(option.icon);
            _options[slot++].SetActive(true);
        }
}

void gridItem_Club_Game_Table::ShowClock() {
    const QDateTime now = GlobalFunction::GetCurrentTime();
    if (!TableCommonFuction::IsTounamentGame(_game.si_no)) {
        // Not started, `time` is how long the game will run.
        _textTime.SetText(_game.is_start ? ClockText(now.secsTo(_instant)) : ClockText(_game.time));
        return;
    }
    // A tournament not started shows when it starts; a started one, how long it has run.
    if (!_game.is_start)
        return _textTime.SetText(GlobalFunction::GetTimeStringMonthDayHourMin(_instant));
    const int64_t seconds = _instant.secsTo(now);
    if (_game.tour_type == _e_tour_type::sng_game || seconds > 0)
        _textTime.SetText(ClockText(seconds));
    else
        _textTime.SetTerm("mtt_list_lr");
}

bool gridItem_Club_Game_Table::TakeTap() {
    if (_isTapped)
        return false;
    _isTapped = true;
    After(kTapGuardSeconds, [this] { _isTapped = false; });
    return true;
}

// A ring table is joined, closing the in-table list once the join is under way; a tournament's tap opens its
// information or enters the sit-and-go, and closes that list.
void gridItem_Club_Game_Table::OnClickEnter() {
    UIUtil::PlayClick();
    if (!TakeTap())
        return;
    if (!TableCommonFuction::IsTounamentGame(_game.si_no)) {
        const int32_t current = ClubManager::Instance().myClubNumber;
        return JoinTable::ByNumber({.connectGameType = _game.si_no,
                                    .tableNumber = _game.table_no,
                                    .clubNumber = current != 0 ? current : _clubNumber,
                                    .gsNo = _game.gs_no,
                                    .isGPSRestriction = _game.restrict_gps});
    }
    if (_game.tour_type != _e_tour_type::sng_game)
        PopupManager::Instance().ShowMTTInformationPopup(_clubNumber, _game, TournamentInformationPanel::Info,
                                                         StateWriter());
    else if (_game.restrict_gps)
        JoinTable::ByNumberOnceLocated(SitAndGoTable(_game));
    else
        JoinTable::ByNumber(SitAndGoTable(_game));
    PopupManager::Instance().ClosePopup(PopupType::InGameTableList);
}

TableDataInfo gridItem_Club_Game_Table::SitAndGoTable(const _s_club_list_info& game) {
    return {.connectGameType = game.si_no,
            .tournamentNumber = game.tour_no,
            .tableNumber = game.table_no,
            .clubNumber = ClubManager::Instance().myClubNumber,
            .gsNo = game.gs_no,
            .isGPSRestriction = game.restrict_gps};
}

std::function<void(_e_state)> gridItem_Club_Game_Table::StateWriter() {
    return Guarded([this, number = _game.tour_no](_e_state state) {
        if (_game.tour_no == number)
            _game.state = state;
    });
}

void gridItem_Club_Game_Table::OnClickInformation() {
    UIUtil::PlayClick();
    if (_game.tour_type == _e_tour_type::sng_game)
        PopupManager::Instance().ShowSNGInformationPopup(_game);
    else
        PopupManager::Instance().ShowMTTInformationPopup(_clubNumber, _game, TournamentInformationPanel::Info,
                                                         StateWriter());
}
