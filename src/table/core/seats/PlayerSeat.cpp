/*
 * Draws one seat from its record and turns taps on it into requests or popups. SetSeatInfo binds
 * the record, RefreshState picks the empty, reserved or playing state, and ShowPlayer fills in the
 * player, at once or after a delay. The record is held weakly and fetched anew in each step, so a
 * seat whose record has gone counts as empty. The table is looked up by key whenever it is needed.
 * A tap on an empty seat passes the balance check, and at some tables a location fix, before the
 * server is asked.
 */
#include "table/core/seats/PlayerSeat.h"

#include "boot/AccountManager.h"
#include "boot/device/GPSManager.h"
#include "club/core/ClubManager.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/widgets/PlayerPortrait.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/actions/community/CommunityController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/AcquiredChipsFX.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/ColorText.h"
#include "table/core/seats/LevelUpFX.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/TimeBank.h"
#include "table/core/seats/WinProb.h"

REGISTER_BEHAVIOUR(PlayerSeat);

namespace {

constexpr auto kShowWinProb = "ShowWinProb";
constexpr double kTakeSeatTime = 0.3;

std::shared_ptr<TableInfo> FindTable(int64_t gcKey) {
    return TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
}

Node EffectAt(const Node& marker, const QString& path) {
    // Gives an empty node when the layout lacks the marker. Otherwise the marker's first child is
    // reused, so repeated calls do not pile up effects.
    if (!marker)
        return {};
    const std::vector<Node> made = marker.Children();
    return made.empty() ? Instantiate(path, marker) : made.front();
}

} // namespace

void PlayerSeat::Awake() {
    // Each of these nodes is optional in the layout, so the pointers may stay null and are tested
    // before use.
    _holeCards = _playerHoleCards.GetBehaviour<PlayerHoleCards>();
    _statusPanel = _playerStatusPanel.GetBehaviour<PlayerStatusPanel>();
    _timer = _timeBank.GetBehaviour<TimeBank>();
    _portrait = _playerPortrait.GetBehaviour<PlayerPortrait>();
    _goEmptyState.OnClick(this, &PlayerSeat::OnClickEmptySeat);
    _buttonPlayer.OnClick(this, &PlayerSeat::OnClickPlayerSeat);
}

void PlayerSeat::Initialize(int64_t gcKey, int displaySeatIndex, _e_game_limit gameLimit,
                            DataManager::SeatRingType ringType, const Node& foldCardDest) {
    _gcKey = gcKey;
    _seatIndex = displaySeatIndex;
    if (_holeCards)
        _holeCards->Initialize(gameLimit, ringType, displaySeatIndex, foldCardDest);
    if (_statusPanel)
        _statusPanel->SetActionText(0);
    Refresh(0);
}

void PlayerSeat::Reset() {
    ResetHand();
    RefreshState();
}

void PlayerSeat::ResetHand() {
    if (_holeCards)
        _holeCards->Reset();
    if (_statusPanel)
        _statusPanel->Reset();
    if (_timer)
        _timer->Stop();
    // Effects are hidden, not destroyed, so that EffectAt finds them again for the next hand.
    for (const Node& marker : {_acquiredChipsFX, _acquiredPayOutChipsFX, _levelUpFX})
        for (const Node& effect : marker.Children())
            effect.SetActive(false);
    // Cancelled before hiding, or a display still waiting for its delay would bring the label back
    // after the reset.
    CancelInvoke(kShowWinProb);
    _winProb.SetActive(false);
    DisplayFold(false);
}

void PlayerSeat::Clear() {
    Reset();
    if (_portrait)
        _portrait->Clear();
}

void PlayerSeat::SetSeatInfo(const std::shared_ptr<SeatInfo>& seatInfo) {
    // A view that takes another player's record drops the last one's cards, fold mark, timer and call time.
    if (!seatInfo || seatInfo != GetSeatInfo()) {
        // Reached for a null record as well, and when the old record has expired, since the weak
        // pointer then gives null. Binding the same record again leaves the hand as shown.
        ResetHand();
        // ResetHand has just cleared the fold mark, so it is set again from the new record: a
        // player who folded earlier in the hand still shows as folded.
        DisplayFold(seatInfo && seatInfo->foldedInGame);
        if (_statusPanel)
            _statusPanel->ShowCallTime(false, 0, 0);
    }
    // Stored only now, because the comparison above needs the previous record. IsMySeat below
    // reads the new one.
    _seatInfo = seatInfo;
    if (_holeCards) {
        _holeCards->SetSeatInfo(seatInfo);
        _holeCards->SetMyCard(IsMySeat());
    }
}

bool PlayerSeat::IsMySeat() const {
    const auto seat = GetSeatInfo();
    return seat && seat->isMySeat;
}

void PlayerSeat::Refresh(double delay) {
    RefreshState();
    // ShowPlayer fetches the record when the delay is over, so it draws whoever sits there by
    // then, and nothing if the seat has emptied.
    if (delay > 0)
        After(delay, [this] { ShowPlayer(); });
    else
        ShowPlayer();
}

void PlayerSeat::RefreshState() {
    const auto seat = GetSeatInfo();
    const bool taken = seat && !seat->IsEmpty();
    // The table matters only to a seat that is not taken. Without it there is no telling whether
    // sitting down is allowed, so the view keeps its present state.
    const auto table = taken ? nullptr : FindTable(_gcKey);
    if (!taken && !table)
        return;
    _goPlayState.SetActive(taken && !seat->IsReserve());
    _goReserveState.SetActive(taken && seat->IsReserve());
    // The table is null for a taken seat, so the test of `taken` has to come first. Seats are
    // offered only outside tournaments, and only while the player has no seat at this table.
    _goEmptyState.SetActive(!taken && !TableCommonFuction::IsTounamentGame(table->siNumber) &&
                            !table->IsMyPlayerInTable());
    if (_portrait && _goPlayState.IsActive())
        _portrait->ShowCustomAvatar();
    if (CommunityController* community = GetCommunityController())
        community->Enable_Community(_gcKey, _seatIndex);
}

void PlayerSeat::ShowPlayer() {
    const auto seat = GetSeatInfo();
    if (!seat || seat->IsEmpty())
        return;
    const UserInfo& player = *seat->userInfo;
    if (_portrait)
        _portrait->SetAvatar(player.avatarImageName);
    if (_statusPanel) {
        _statusPanel->SetNickName(player.nickName.isEmpty() ? player.userID : player.nickName);
        _statusPanel->DisplayNationalFlag(player.country);
        _statusPanel->DisplayState(*seat);
    }
    DisplayTag(player.tag, seat->isMySeat, player.isHaveNote);
    const auto table = FindTable(_gcKey);
    // Ambassador and team marks appear only at tables outside a club; a missing table record hides
    // them too.
    const bool labelled = table && table->clubNumber == 0;
    _goAmbassador.SetActive(labelled && player.userLabel == _e_client_label::_e_client_labelAmbassador);
    _goTeamPro.SetActive(labelled && player.userLabel == _e_client_label::_e_client_labelTeamPro);
    if (_holeCards)
        _holeCards->SetMyCard(seat->isMySeat);
}

void PlayerSeat::SetAction(uint32_t action) {
    // Any action ends the turn, so the timer stops before the fold is singled out.
    if (_timer)
        _timer->Stop();
    // Or a change of seats would restart the timer from the record.
    if (const auto seat = GetSeatInfo())
        seat->timeCount = 0;
    if (action != CO_BTN_FOLD)
        return;
    DisplayFold(true);
    if (_holeCards)
        _holeCards->PlayFoldAnimation();
}

void PlayerSeat::DisplayWinProb(bool show, int equity, Equity type, double delay) {
    // Hiding goes through the same delay as showing. ResetHand cancels it by this name.
    Invoke(kShowWinProb, delay, [=, this] {
        if (const WinProb* label = _winProb.GetBehaviour<WinProb>())
            label->Display(equity, type);
        _winProb.SetActive(show);
    });
}

void PlayerSeat::DisplayTag(int tag, bool isMySeat, bool hasNote) const {
    // An index outside the colour table leaves the last colours in place. Tag 0 still colours the
    // note icon, although the profile tag is hidden for it.
    if (tag >= 0 && tag < std::ssize(DataManager::TAG_COLORS)) {
        _imageProfileTag.SetColor(ColorText(DataManager::TAG_COLORS[size_t(tag)]));
        _imageNoteTag.SetColor(ColorText(DataManager::TAG_COLORS[size_t(tag)]));
    }
    _imageNoteTag.SetActive(hasNote);
    _imageProfileTag.SetActive(tag != 0 && !isMySeat);
}

void PlayerSeat::DisplayRebuyEffect(bool show, int64_t amount) {
    // The last effect goes first, so EffectAt makes a new one and the clip starts from its
    // beginning. The new one destroys itself when its clip ends.
    _goRebuyEffect.DestroyChildren();
    if (!show)
        return;
    const Label effect = EffectAt(_goRebuyEffect, "Table/seats/RebuyEffect");
    effect.SetText("+ " + GlobalFunction::GroupDigits(amount));
    effect.PlayClip("ReEn1", this, [effect] { effect.Destroy(); });
}

void PlayerSeat::PlayTakeSeatAnimation() {
    SetActive(true);
    Refresh(0);
    if (!_destTmTakeSeatAni)
        return;
    // The marker is where the move starts, in spite of its name: the player is put there and then
    // slides back to no offset, its own place in the seat. Without a marker the player simply
    // appears.
    _goPlayState.SetPosition(_destTmTakeSeatAni.Position());
    Animate(_goPlayState).OffsetTo({}, kTakeSeatTime);
}

CommunityController* PlayerSeat::GetCommunityController() const {
    return _communityController.GetBehaviour<CommunityController>();
}

AcquiredChipsFX* PlayerSeat::GetAcquiredChipsFX() {
    return EffectAt(_acquiredChipsFX, "Table/seats/AcquiredChips").GetBehaviour<AcquiredChipsFX>();
}

AcquiredChipsFX* PlayerSeat::GetAcquiredPayOutChipsFX() {
    return EffectAt(_acquiredPayOutChipsFX, "Table/seats/PayOutChips").GetBehaviour<AcquiredChipsFX>();
}

LevelUpFX* PlayerSeat::GetLevelUpFX() {
    return EffectAt(_levelUpFX, "Table/seats/LevelUp").GetBehaviour<LevelUpFX>();
}

bool PlayerSeat::CheckBuyinCurrency() const {
    const auto table = FindTable(_gcKey);
    if (!table)
        return false;
    const bool inClub = table->clubNumber != 0;
    // At a union's table the chips are those of the player's own club, as in
    // TableInfo::ShowBuyInPopup. While that club is not known, the answer is false and no message
    // is shown.
    const auto club = inClub ? ClubManager::Instance().GetClub(table->myClubNumber) : nullptr;
    if (inClub && !club)
        return false;
    // A table window learns the gold from the lobby a moment after it opens; until then the game server judges.
    if (!inClub && DesktopLink::Current() && !AccountManager::Instance().IsKnown(_e_currency::gold))
        return true;
    // The exact minimum is enough: 2000 chips pass for a minimum of 2000. ShowBuyInPopup may have
    // raised that minimum to the stack the player has to bring back.
    if ((inClub ? club->GetMyChips() : AccountManager::Instance().GetCurrency(_e_currency::gold)) >=
        table->minimumBuyin)
        return true;
    TableCommonFuction::ShowShortOfChips(*table);
    return false;
}

void PlayerSeat::OnClickPlayerSeat() {
    const auto seat = GetSeatInfo();
    if (!seat || seat->IsEmpty())
        return;
    const UserInfo& player = *seat->userInfo;
    UIUtil::PlayClick();
    if (seat->isMySeat)
        PopupManager::Instance().ShowInGameMyProfilePopup(player.userNumber, _gcKey, player.totalBuyIn, player.winLoss);
    else
        PopupManager::Instance().ShowInGameProfilePopup(player.userNumber, _gcKey, player.clubNum);
}

// An empty seat shows only while the ring is not rotated, so its display index is the server's seat number.
void PlayerSeat::OnClickEmptySeat() {
    // A missing record counts as an empty seat. The balance check comes last because it may show a
    // message, which a tap on a taken seat or a repeated tap should not cause.
    const auto seat = GetSeatInfo();
    // While the location loads, another tap would ask for the seat a second time.
    if ((seat && (seat->isMySeat || !seat->IsEmpty())) || _seatIndex < 0 || _seatRequest.IsRunning() ||
        !CheckBuyinCurrency())
        return;
    // The table can be dereferenced because CheckBuyinCurrency gives true only when it has found
    // one.
    if (!FindTable(_gcKey)->isGPSRestriction)
        NetworkManager::Instance().game_P_Seat_REQ(_gcKey, 1, _seatIndex, SD_SITDOWN, _e_gps::none, 0, 0);
    else if (GPSManager::Instance().CheckEnableGPS())
        _seatRequest = StartRoutine(DoRequestSeatWithLocation());
}

Routine PlayerSeat::DoRequestSeatWithLocation() {
    GPSManager& gps = GPSManager::Instance();
    gps.LoadGPSInfo();
    // Looks ten times a second until the fix arrives or the manager reports a timeout.
    while (!gps.IsLoadComplete() && !gps.IsTimeout())
        co_await Seconds(0.1);
    // Completion is tested again, since the loop ends either way; a fix that arrives together with
    // the timeout still counts. After a failure the routine is over, so the next tap can try
    // again.
    if (gps.IsLoadComplete())
        NetworkManager::Instance().game_P_Seat_REQ(_gcKey, 1, _seatIndex, SD_SITDOWN, _e_gps::gps, gps.GetLatitude(),
                                                   gps.GetLongititude());
    else
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_gps_load_error"));
}
