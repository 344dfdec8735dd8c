#include "lobby/rows/TournamentRows.h"

#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/Saturating.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "lobby/JoinTable.h"
#include "lobby/rows/IconTooltip.h"
#include "table/core/records/TableCommonFuction.h"
#include "tournament/TournamentManager.h"

#include <cmath>
#include <cstring>

REGISTER_BEHAVIOUR(gridItem_TournamentListItem);
REGISTER_BEHAVIOUR(gridItem_SNGListItem);

using GlobalFunction::DisplayChipUnitText;

namespace {

using enum TournamentOffer::E_STATE_TYPE;

// Panels of the tournament confirm popup.
constexpr int32_t kPanelConfirm = 0;
constexpr int32_t kPanelCancelConfirm = 3;

int64_t NowMs() {
    return GlobalFunction::GetCurrentUTCTime().toMSecsSinceEpoch();
}

// Taking part is green, a late one red; the player's own entry, to leave or to play, blue; an invitation grey; the
// rest, which only lets the player look, purple.
const char* ButtonColor(TournamentOffer::E_STATE_TYPE action) {
    switch (action) {
    case Register: return "green";
    case Late_Reg: return "red";
    case Cancel:
    case Enter: return "blue";
    case Invitational: return "raised";
    default: return "purple";
    }
}

// Those in (registered, or still playing) in green, then those who can be or were.
void ShowPlayers(const Label& text, const _s_list_info& tournament, bool hasStarted) {
    constexpr auto kUserCount = "<color=#00ff9c>{0} </color>/ {1}";
    if (!hasStarted)
        text.SetMarkup(kUserCount, tournament.reg_players, tournament.max_players);
    else if (tournament.state == _e_state::end)
        text.SetMarkup("<color=#00ff9c>{0}</color>", tournament.reg_players);
    else
        text.SetMarkup(kUserCount, tournament.remain_players, tournament.reg_players);
}

// "Buy-in : 2.2K", or the free roll's term.
void ShowBuyIn(const Label& text, const _s_list_info& tournament) {
    if (tournament.buyin < 1)
        text.SetTerm("common_freeroll");
    else
        text.SetText(Terms::Get("common_buy-in") + " : " +
                     DisplayChipUnitText(SaturatingAdd(tournament.buyin, tournament.fee)));
}

constexpr int64_t kFirstStepMs = 50;
constexpr int64_t kStepMs = 100;

// Steps come 0.05 s after the fill and every 0.1 s after that, but the line counts whole seconds: a step at which the
// second has not turned would write what is already shown, so the refresher sleeps through those and takes the first
// step after the turn. A still lobby can then rest between the turns. A change of language reaches the line at once
// (Awake).
// Now follows the server's clock, which may jump to either end of the range between the fill and a step: the sums stop
// at its limits, and the wait at the longest that a step can be from now.
double UntilStepAfterTurn(int64_t filledMs) {
    const int64_t nowMs = NowMs();
    const int64_t turnMs = SaturatingAdd(SaturatingSub(nowMs, (nowMs % 1000 + 1000) % 1000), 1000);
    const int64_t firstMs = SaturatingAdd(filledMs, kFirstStepMs);
    const int64_t steps = turnMs <= firstMs ? 0 : SaturatingAdd(SaturatingSub(turnMs, firstMs), kStepMs - 1) / kStepMs;
    const int64_t untilMs = SaturatingSub(SaturatingAdd(firstMs, SaturatingMul(steps, kStepMs)), nowMs);
    return double(std::clamp<int64_t>(untilMs, 0, 1000 + kStepMs)) / 1000;
}

} // namespace

void TournamentRow::ShowTournament(const _s_list_info& tournament) {
    // Pushes come often, and must not send a scrolling title back to its start: a long one would never be read to its
    // end.
    if (tournament.name != _itemData.name)
        _textTitle->SetText(tournament.name);
    _itemData = tournament;
    Root().SetName("Tournament_" + QString::number(tournament.tournament_id));
    _imagePrize.Set("picture", tournament.icon_type);
    for (size_t bit = 0; bit < _goIcon.size(); ++bit)
        _goIcon[bit].SetActive(tournament.icon >> bit & 1);
}

std::function<void(_e_state)> TournamentRow::StateWriter() {
    return Guarded([this, number = _itemData.tournament_id](_e_state state) {
        if (_itemData.tournament_id == number)
            _itemData.state = state;
    });
}

TableDataInfo TournamentRow::TableToJoin() const {
    return {.connectGameType = _itemData.si_no,
            .tournamentNumber = _itemData.tournament_id,
            .tableNumber = _itemData.table_no,
            .gsNo = _itemData.gs_no};
}

Node gridItem_TournamentListItem::Build(const ListView& list, const _s_list_info& tournament) {
    const Node row = list.NewRow("Lobby/rows/TournamentRow");
    row.GetBehaviour<gridItem_TournamentListItem>()->SetItemInfo(tournament);
    return row;
}

void gridItem_TournamentListItem::Awake() {
    Terms::OnChanged(
        [this] {
            ShowTime();
            ShowBuyIn(_textBuyIn, _itemData);
        },
        [life = Life()] { return life.Alive(); });
    _btnRegistering.OnClick(this, &gridItem_TournamentListItem::OnClickRegister);
    _buttonInformation.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowMTTInformationPopup(_itemData, TournamentInformationPanel::Info, StateWriter());
    });
    _goBubbleIcon.OnDown(this, [this] { IconTooltip::ShowAbove(_goBubbleIcon); });
    _goBubbleIcon.OnUp(this, [this] { IconTooltip::HideFor(_goBubbleIcon); });
}

void gridItem_TournamentListItem::SetItemInfo(const _s_list_info& tournament) {
    const int64_t now = NowMs();
    ShowTournament(tournament);
    _goGoldBack.SetActive(tournament.tour_color == 3);
    _goSilverBack.SetActive(tournament.tour_color == 2);
    _goCopperBack.SetActive(tournament.tour_color == 1);
    _textPrizePool.SetText(GlobalFunction::DisplayChipText(tournament.prize_pool));
    ShowPlayers(_textUserCount, tournament, TournamentOffer::HasStarted(tournament, now));
    ShowBuyIn(_textBuyIn, tournament);
    _goBubbleIcon.SetActive(tournament.is_bubble_protection);
    _goAbnormally.SetActive(tournament.is_abnormally);

    const bool hasEnded = tournament.state == _e_state::end;
    _goResult.SetActive(hasEnded);
    if (hasEnded) {
        _imageWinnerPic->SetAvatar(tournament.win_img);
        _textNickName.SetText(tournament.win_nick);
    }
    ShowOffer(TournamentOffer::For(tournament, now));
    ShowTime();
    // Each fill starts the refresher afresh.
    _refresher.Stop();
    if (IsActive())
        _refresher = StartRoutine(RefreshTime());
}

void gridItem_TournamentListItem::ShowOffer(const TournamentOffer& offer) {
    _tournyState = offer.action;
    _btnRegistering.SetActive(offer.caption && _itemData.state != _e_state::end);
    _btnRegistering.As<Panel>().SetColor(ButtonColor(offer.action));
    _textBuyIn.SetActive(offer.showsBuyIn);
    if (offer.caption)
        _btnRegistering.Caption().SetTerm(offer.caption);
}

Routine gridItem_TournamentListItem::RefreshTime() {
    const int64_t filledMs = NowMs();
    while (true) {
        co_await Seconds(UntilStepAfterTurn(filledMs));
        ShowTime();
        // No push tells that late registration has run out.
        if (_tournyState != Late_Reg)
            continue;
        if (const TournamentOffer offer = TournamentOffer::For(_itemData, NowMs()); offer.action != Late_Reg)
            ShowOffer(offer);
    }
}

void gridItem_TournamentListItem::ShowTime() {
    const TournamentTimeLine line = TournamentTimeLine::For(_itemData, NowMs());
    // Most seconds change only the text, and some not even that: the line of a start hours away turns once a minute.
    if (_shownTime && _shownTime->text == line.text && std::strcmp(_shownTime->color, line.color) == 0)
        return;
    _textReMainTime.SetText(line.text);
    _textReMainTime.SetColor(line.color);
    _shownTime = line;
}

void gridItem_TournamentListItem::OnClickRegister() {
    UIUtil::PlayClick();
    PopupManager& popups = PopupManager::Instance();
    const int32_t number = _itemData.tournament_id;
    if (_tournyState == Register || _tournyState == Late_Reg)
        popups.ShowTournamentConfirmPopup(kPanelConfirm, _itemData,
                                          TournamentManager::Instance().IsReEntryTournament(number));
    else if (_tournyState == Cancel)
        popups.ShowTournamentConfirmPopup(kPanelCancelConfirm, number, _itemData.name, 0);
    else if (_tournyState == Enter)
        JoinTable::InTournament(TableToJoin());
    else if (_tournyState == Observe && !TableCommonFuction::CheckOpenedTable(_itemData.si_no, _itemData.table_no, 0))
        popups.ShowMTTInformationPopup(_itemData, TournamentInformationPanel::Tables, StateWriter());
}

void gridItem_SNGListItem::Awake() {
    _btnRegistering.OnClick(this, [this] {
        UIUtil::PlayClick();
        JoinTable::ByNumber(TableToJoin());
    });
    _buttonInformation.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowSNGInformationPopup(_itemData);
    });
}

void gridItem_SNGListItem::SetItemInfo(const _s_list_info& tournament) {
    ShowTournament(tournament);
    _textPrizePool.SetText(DisplayChipUnitText(tournament.prize_pool));
    _textUserCount.SetText(QString::number(tournament.remain_players) + " / " +
                           QString::number(tournament.reg_players));
    // The amounts alone, the fee after " + ": the tile says elsewhere that they are the buy-in. A free one reads
    // "Freeroll" from its very first fill, also in a tile not yet shown: blank, it would look as if it had no price.
    if (tournament.buyin < 1)
        _textBuyIn.SetTerm("Freeroll");
    else
        _textBuyIn.SetText(DisplayChipUnitText(tournament.buyin) +
                           (tournament.fee < 1 ? "" : " + " + DisplayChipUnitText(tournament.fee)));

    const bool isSeated =
        tournament.is_sng_play && TournamentManager::Instance().IsRegistTournament(tournament.tournament_id);
    _textBuyIn.SetActive(!isSeated);
    _btnRegistering.Caption().SetTerm(isSeated ? "mtt_list_enter" : "mtt_list_registering");
    _btnRegistering.As<Panel>().SetColor(ButtonColor(isSeated ? Enter : Register));
}
