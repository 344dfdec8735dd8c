#include "lobby/home/LobbyMainController.h"

#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(LobbyMainController);

namespace {

// In the order of the tiles.
constexpr _e_si_no kQuickSeatGames[] = {_e_si_no::HO_NORMAL, _e_si_no::OM_NORMAL, _e_si_no::OFC_NORMAL};

const DataManager::Reco_Data::Section_Data* RecommendedStake(_e_si_no game) {
    return DataManager::Instance().GetRecommendOption(game, AccountManager::Instance().GetCurrency(_e_currency::gold));
}

void OnClickQuickSeat(_e_si_no game) {
    SoundManager::Instance().PlaySound(Sound::Click);
    if (!RecommendedStake(game))
        return;
    // TODO(wire-up): join by stake (game, game_option_No)
}

} // namespace

void LobbyMainController::Awake() {
    for (size_t tile = 0; tile < std::size(kQuickSeatGames); ++tile)
        _buttonQuickSeat.at(tile).OnClick(this, [tile] { OnClickQuickSeat(kQuickSeatGames[tile]); });
    _buttonSubMenu.OnClick(this, [] {
        SoundManager::Instance().PlaySound(Sound::Click);
        PopupManager::Instance().ShowSubMenuPopup();
    });
    SignalManager::Connect(stringSignalUpdateGold, this, &LobbyMainController::slot_OnUpdateGold);
    UpdateShortCutData();
    // TODO(wire-up): the row window and tournament rows of _scroll
}

void LobbyMainController::StartUpdateList() {
    // TODO(wire-up): lcs_tgm_P_MTT_Recommended_REQ(window)
    NetworkManager::Instance().lcs_club_P_Club_Lobby_List_REQ();
}

void LobbyMainController::StopUpdateList() {
    // TODO(wire-up): lcs_tgm_P_MTT_Recommended_End_REQ()
}

void LobbyMainController::UpdateShortCutData() {
    using GlobalFunction::DisplayChipUnitText;
    for (size_t tile = 0; tile < std::size(kQuickSeatGames); ++tile) {
        const _e_si_no game = kQuickSeatGames[tile];
        const auto* stake = RecommendedStake(game);
        if (!stake)
            continue;
        // Open-face Chinese has no blinds: its stake is the value of a point.
        const QString smallBlind = game == _e_si_no::OFC_NORMAL ? QString() : DisplayChipUnitText(stake->sb) + '/';
        _textStake.at(tile).SetText(smallBlind + DisplayChipUnitText(stake->bb));
        _buttonQuickSeat.at(tile).Set("buyIn", DisplayChipUnitText(stake->min_buyin));
    }
}

void LobbyMainController::CheckLiveEvent() {
    // TODO(tournament): while TournamentManager::IsExistLiveEvent, show the live-event strip above a shorter list.
}

void LobbyMainController::OnClickIconTooltipDown(const Node& icon) {
    SoundManager::Instance().PlaySound(Sound::Click);
    const double above = (icon.Size().height() + _goIconTootip.Size().height()) / 2;
    _goIconTootip.SetPosition({_goIconTootip.Position().x(), icon.Position().y() - above});
    _goIconTootip.SetActive(icon.Exists());
}
