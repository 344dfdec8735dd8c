/*
 * Fills the home page's quick-seat tiles and its pushed list of tournaments, and shows the live
 * events when there are any. A request on the window leads to RequestRows, which begins the
 * subscription and asks the server for a range. Pushes come back as a signal, are merged into the
 * rows and set the list's length; rows report to the window as they are filled. Without a running
 * subscription pushes are dropped and rows report nothing.
 */
#include "lobby/home/LobbyMainController.h"

#include "boot/AccountManager.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "lobby/JoinTable.h"
#include "lobby/rows/TournamentRows.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(LobbyMainController);

namespace {

// In the order of the tiles.
constexpr _e_si_no kQuickSeatGames[] = {_e_si_no::HO_NORMAL, _e_si_no::OM_NORMAL, _e_si_no::OFC_NORMAL};

// Looked up afresh from the gold held now, so a tile's text and its tap follow the same rule.
// Callers must expect null.
const DataManager::Reco_Data::Section_Data* RecommendedStake(_e_si_no game) {
    return DataManager::Instance().GetRecommendOption(game, AccountManager::Instance().GetCurrency(_e_currency::gold));
}

void OnClickQuickSeat(_e_si_no game) {
    UIUtil::PlayClick();
    if (const auto* stake = RecommendedStake(game))
        JoinTable::ByStake(game, stake->game_option_No);
}

} // namespace

void LobbyMainController::Awake() {
    for (size_t tile = 0; tile < std::size(kQuickSeatGames); ++tile)
        _buttonQuickSeat.at(tile).OnClick(this, [tile] { OnClickQuickSeat(kQuickSeatGames[tile]); });
    _buttonSubMenu.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowSubMenuPopup();
    });
    SignalManager::Connect(stringSignalUpdateGold, this, &LobbyMainController::slot_OnUpdateGold);
    UpdateShortCutData();

    _scroll.OnFillRow(this, &LobbyMainController::OnFillItem);
    SignalManager::Connect(stringSignalRecommendUpdateListMTT, this, &LobbyMainController::slot_OnUpdateRecommendMTT);
}

void LobbyMainController::StartUpdateList() {
    // The top bar draws the avatar and the player's labels afresh.
    SignalManager::Emit(stringSignalUpdateUserImage);
    _window.Request();
    NetworkManager::Instance().lcs_club_P_Club_Lobby_List_REQ();
}

void LobbyMainController::StopUpdateList() {
    // A move still waiting would come back through RequestRows and begin the subscription again,
    // so it is dropped first.
    _window.CancelMove();
    _subscription.End();
}

void LobbyMainController::RequestRows(int first, int end) {
    // Begin gets the request that ends the subscription, along with every range asked for.
    _subscription.Begin(&NetworkManager::lcs_tgm_P_MTT_Recommended_End_REQ);
    NetworkManager::Instance().lcs_tgm_P_MTT_Recommended_REQ(first, end);
}

void LobbyMainController::slot_OnUpdateRecommendMTT(const JQVariant& bag) {
    // A late push must not start the list again by moving its window.
    if (!_subscription.IsRunning())
        return;
    const auto* push = bag.GetObject<P_MTT_Recommended_Change_INFO>("change_Info");
    // A push without its record, or one that Merge refuses, leaves the list's length alone, but
    // the window is told.
    if (!push || !_tournylists.Merge(push->s_idx, push->total_cnt, push->datas))
        return _window.OnPushIgnored();
    // The window learns the pushed range before the new count can make the list fill rows, since
    // those report back to it.
    _window.OnPushed(push->s_idx, push->e_idx, push->total_cnt);
    _scroll.SetCount(_tournylists.Count());
}

Node LobbyMainController::OnFillItem(int index) {
    const _s_list_info* tournament = _tournylists.Find(index);
    if (!tournament)
        return {};
    // A row may still be filled after StopUpdateList; reporting it could move the window and start
    // the subscription again.
    if (_subscription.IsRunning())
        _window.OnRowShown(index);
    return gridItem_TournamentListItem::Build(_scroll, *tournament);
}

void LobbyMainController::UpdateShortCutData() {
    using GlobalFunction::DisplayChipUnitText;
    for (size_t tile = 0; tile < std::size(kQuickSeatGames); ++tile) {
        const _e_si_no game = kQuickSeatGames[tile];
        const auto* stake = RecommendedStake(game);
        // With no suitable stake the tile keeps the texts it had.
        if (!stake)
            continue;
        // Open-face Chinese has no blinds: its stake is the value of a point.
        const QString smallBlind = game == _e_si_no::OFC_NORMAL ? QString() : DisplayChipUnitText(stake->sb) + '/';
        _textStake.at(tile).SetText(smallBlind + DisplayChipUnitText(stake->bb));
        _buttonQuickSeat.at(tile).Set("buyIn", DisplayChipUnitText(stake->min_buyin));
    }
}

// The strip takes room from the list of tournaments.
void LobbyMainController::CheckLiveEvent() {
    const bool shows = TournamentManager::Instance().IsExistLiveEvent();
    _liveEventScroller->SetActive(shows);
    // Without the strip the list gains 220 in height.
    _scroll.Set("areaHeight", shows ? 210 : 430);
    if (shows)
        _liveEventScroller->Initialize(LiveEventScroller::GetLiveEventData_Vietanam(), [](item_LiveEventBanner& item) {
            JQDebug::Log("LobbyTableController", "item Click : {0}", item.Root().Name());
            UIUtil::PlayClick();
            PopupManager::Instance().ShowTournamentLiveEventPopup();
        });
}
