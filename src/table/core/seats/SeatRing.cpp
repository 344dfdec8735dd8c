/*
 * Builds the seat views of one table and binds them to the table's seat records by display index.
 * Initialized picks the layout and makes the views, then ArrangeSeat ties each to its record and
 * can be called again whenever the seating changes. Outside Open-face the own slot has two views,
 * an ordinary one and the own-seat one, and ToggleMyPlayerSeat decides which is in use.
 * GetPlayerSeat hides that choice from the other methods, while AllViews reaches both where a
 * hidden view matters too, as in clearing.
 */
#include "table/core/seats/SeatRing.h"

#include "engine/Stage.h"
#include "framework/widgets/Deferred.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/TimeBank.h"
#include "table/core/view/GameTable.h"

#include <QRandomGenerator>
#include <map>

REGISTER_BEHAVIOUR(SeatRing);

namespace {

// Seconds between one player's animation and the next: with eight other players the last starts 7
// * 0.27 = 1.89 s after the first.
constexpr double kTakeSeatInterval = 0.27;

bool HoldsAnotherPlayer(const PlayerSeat& seat) {
    return seat.GetSeatInfo() && !seat.IsMySeat();
}

} // namespace

void SeatRing::Initialized(GameTable* gameTable, int64_t gcKey, _e_game_limit gameLimit, RingType ringType,
                           const Node& foldCardDest) {
    // Clear comes before _isOpenFace changes, because the old value tells whether the old views
    // are to be destroyed or merely hidden.
    Clear();
    _gameTable = gameTable;
    _isOpenFace = gameLimit == _e_game_limit::normal;
    // Slot searches the layout of the current ring type, so the type has to be set before the
    // first slot is looked up.
    SetRingType(ringType);

    // The loop ends at the first slot the layout lacks, and a view that cannot be had ends the
    // whole setup. The list therefore has no gaps, and a position in it equals the display index.
    for (int i = 0; i < TableCommonFuction::GetSeatCount(ringType) && Slot(i); ++i) {
        PlayerSeat* seat = _isOpenFace ? PlaceOpenFaceSeat(i) : Instantiate<PlayerSeat>("Table/seats/Seat", Slot(i));
        if (!seat)
            return;
        _playerSeatList.emplace_back(seat);
        seat->Initialize(gcKey, i, gameLimit, ringType, foldCardDest);
    }
    const int own = TableCommonFuction::GetCenterSeatPos(ringType);
    if (_isOpenFace || !Slot(own))
        return;
    // This view is made on top of the ordinary one in the same slot, and stays hidden until
    // ToggleMyPlayerSeat finds the player seated.
    _myPlayerSeat = Instantiate<PlayerSeat>("Table/seats/MySeat", Slot(own));
    if (!_myPlayerSeat)
        return;
    _myPlayerSeat->Initialize(gcKey, own, gameLimit, ringType, foldCardDest);
    _myPlayerSeat->SetActive(false);
}

PlayerSeat* SeatRing::PlaceOpenFaceSeat(int displaySeatIndex) const {
    // The seats of one count of players lie in one node, which is made when the table first takes that count.
    const Node set = Root().Find(_RingType == RingType::HeadsUp ? "_goOFCPlayerSeat_2" : "_goOFCPlayerSeat_3");
    std::vector<Node> seats = set.Children();
    // With a Deferred the seats lie one level deeper, under the first node it makes, so the
    // children read above are replaced.
    if (auto* deferred = set.GetBehaviour<Deferred>()) {
        deferred->Make();
        set.SetActive(true);
        const std::vector<Node> made = set.Children();
        seats = made.empty() ? std::vector<Node>() : made.front().Children();
    }
    PlayerSeat* seat =
        displaySeatIndex < std::ssize(seats) ? seats[displaySeatIndex].GetBehaviour<PlayerSeat>() : nullptr;
    if (seat) {
        // The ready-made views are not children of the slots, so each is moved to its slot. It is
        // shown again because Clear hides these views and keeps them for reuse.
        seat->Root().SetPosition(Slot(displaySeatIndex).Position());
        seat->SetActive(true);
    }
    return seat;
}

void SeatRing::SetRingType(RingType ringType) {
    _RingType = ringType;
    for (const Node& layout : _seatRingObject) {
        const bool used = layout == GetSeatRingObject(ringType);
        if (used && layout.Has("used"))
            layout.Set("used", true);
        layout.SetActive(used);
    }
}

Node SeatRing::GetSeatRingObject(RingType ringType) const {
    // An index past the end, or a negative one turned huge by the cast, gives an empty node.
    const auto index = static_cast<size_t>(ringType);
    return index < _seatRingObject.size() ? _seatRingObject[index] : Node();
}

Node SeatRing::Slot(int displaySeatIndex) const {
    return GetSeatRingObject(_RingType).Find(QString("Seat_%1").arg(displaySeatIndex));
}

std::shared_ptr<TableInfo> SeatRing::GetTableInfo() const {
    return _gameTable ? _gameTable->GetTableInfo() : nullptr;
}

std::shared_ptr<SeatInfo> SeatRing::MySeatInfo() const {
    const auto table = GetTableInfo();
    return table ? table->GetMySeatInfo() : nullptr;
}

bool SeatRing::IsShow() const {
    return _gameTable && _gameTable->IsShow();
}

void SeatRing::Clear() {
    // Routines stop first, or DoTakeSeats could resume with pointers to views destroyed below.
    StopAllRoutines();
    for (PlayerSeat* seat : AllViews()) {
        seat->Clear();
        seat->SetActive(false);
        if (!_isOpenFace)
            seat->Destroy();
    }
    _playerSeatList.clear();
    _myPlayerSeat = nullptr;
}

void SeatRing::Reset() {
    for (PlayerSeat* seat : AllViews())
        seat->Reset();
}

void SeatRing::ArrangeSeat() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    // A countdown goes with its player to whichever view the rotation gives them, time already counted included.
    std::map<std::shared_ptr<SeatInfo>, double> lapseTimes;
    // Read before anything is rebound: the toggle below takes the record from one view and
    // SetSeatInfo changes the others, after which a time could no longer be matched to its player.
    for (const PlayerSeat* seat : AllViews())
        if (const TimeBank* timer = seat->GetTimeBank(); timer && seat->GetSeatInfo())
            lapseTimes[seat->GetSeatInfo()] = timer->GetLapseTime();
    ToggleMyPlayerSeat();

    for (PlayerSeat* seat : GetPlayerSeatList()) {
        const auto record = table->GetSeatInfoDisplaySeatIndex(seat->GetSeatIndex());
        seat->SetSeatInfo(record);
        seat->Refresh(0);
        if (PlayerStatusPanel* panel = seat->GetPlayerStatusPanel(); panel && record)
            panel->DisplayActionText(record->selectFlag, 0, 0);
        if (PlayerHoleCards* cards = seat->GetHoleCards())
            cards->Refresh();
        if (TimeBank* timer = seat->GetTimeBank(); timer) {
            // The lapse time has to be set before Refresh, which puts the start that far back: a
            // grant of 20 s with 8 s counted goes on with 12 s left. A record that had no view
            // before gets 0 from the map and starts with its whole grant.
            timer->SetLapseTime(lapseTimes[record]);
            timer->Refresh(record);
        }
    }
}

// Of the two views in the own-seat slot, the one that is not in use is hidden and holds no record.
void SeatRing::ToggleMyPlayerSeat() {
    if (!_myPlayerSeat)
        return;
    PlayerSeat* used = _myPlayerSeat;
    // Both views carry the same display index, which is also the ordinary one's place in the list.
    PlayerSeat* spare = _playerSeatList[_myPlayerSeat->GetSeatIndex()];
    if (!MySeatInfo())
        std::swap(used, spare);
    // If both views held the record, ArrangeSeat would collect two lapse times for it and the
    // later would overwrite the first.
    spare->SetSeatInfo(nullptr);
    spare->SetActive(false);
    used->SetActive(true);
}

// The own seat's record is drawn by the own-seat view, so that view is the one refreshed, not the hidden one beneath.
void SeatRing::RefreshSeat() {
    for (PlayerSeat* seat : GetPlayerSeatList())
        seat->Refresh(0);
}

void SeatRing::HideSelectEffect() {
    for (PlayerSeat* seat : GetPlayerSeatList())
        if (PlayerHoleCards* cards = seat->GetHoleCards())
            cards->HideSelectEffect();
}

void SeatRing::RedrawTimers() {
    // Goes through the hidden view as well; Redraw itself draws nothing for a timer that is not
    // active.
    for (PlayerSeat* seat : AllViews())
        if (TimeBank* timer = seat->GetTimeBank())
            timer->Redraw();
}

void SeatRing::RefreshCardImage() {
    for (PlayerSeat* seat : GetPlayerSeatList())
        if (PlayerHoleCards* cards = seat->GetHoleCards())
            cards->RefreshCardImage();
}

// Empty seats come back with the others: at a ring table they hold the control that takes the seat.
void SeatRing::ShowPlayerSeat(bool show) {
    for (PlayerSeat* seat : GetPlayerSeatList())
        seat->SetActive(show);
}

void SeatRing::PlayTakeSeatAnimation() {
    StartRoutine(DoTakeSeats());
}

Routine SeatRing::DoTakeSeats() {
    // The order is fixed here, once, so seats that change hands during the waits do not alter it.
    std::vector<PlayerSeat*> order = GetPlayerSeatList();
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    // Nothing else brings back the own and the empty seats that the final table's notice hid.
    for (PlayerSeat* seat : order)
        if (!HoldsAnotherPlayer(*seat))
            seat->SetActive(true);
    for (PlayerSeat* seat : order) {
        // Skipped without a wait, so own and empty seats leave no pause in the sequence.
        if (!HoldsAnotherPlayer(*seat))
            continue;
        seat->PlayTakeSeatAnimation();
        co_await Seconds(kTakeSeatInterval);
    }
}

PlayerSeat* SeatRing::GetPlayerSeat(int displaySeatIndex) const {
    if (displaySeatIndex < 0 || displaySeatIndex >= std::ssize(_playerSeatList))
        return nullptr;
    // The own-seat view answers for its index only while the player has a seat; otherwise the
    // ordinary view does, and can show the slot as empty.
    const bool own = _myPlayerSeat && _myPlayerSeat->GetSeatIndex() == displaySeatIndex && MySeatInfo();
    return own ? _myPlayerSeat : _playerSeatList[displaySeatIndex];
}

PlayerSeat* SeatRing::GetPlayerSeatByUser(int64_t userNumber) const {
    // A record may be there without a user, so both are checked before the numbers are compared.
    for (PlayerSeat* seat : GetPlayerSeatList())
        if (const auto record = seat->GetSeatInfo();
            record && record->userInfo && record->userInfo->userNumber == userNumber)
            return seat;
    return nullptr;
}

PlayerSeat* SeatRing::GetMyPlayerSeat() const {
    // Unlike GetPlayerSeat, this gives the own-seat view even while the player is not seated and
    // it is hidden. Open-face has no such view, so the list is searched and may yield null.
    if (_myPlayerSeat)
        return _myPlayerSeat;
    const auto mine = std::ranges::find_if(_playerSeatList, [](const PlayerSeat* seat) { return seat->IsMySeat(); });
    return mine == _playerSeatList.end() ? nullptr : mine->Get();
}

std::vector<PlayerSeat*> SeatRing::GetPlayerSeatList() const {
    std::vector<PlayerSeat*> seats;
    for (int i = 0; i < std::ssize(_playerSeatList); ++i)
        seats.push_back(GetPlayerSeat(i));
    return seats;
}

std::vector<PlayerSeat*> SeatRing::AllViews() const {
    std::vector<PlayerSeat*> views(_playerSeatList.begin(), _playerSeatList.end());
    if (_myPlayerSeat)
        views.push_back(_myPlayerSeat);
    return views;
}

bool SeatRing::IsEmptySeat(int displaySeatIndex) const {
    const PlayerSeat* seat = GetPlayerSeat(displaySeatIndex);
    // An index the ring lacks counts as empty too, so true does not promise a seat that can be
    // taken.
    return !seat || !seat->GetSeatInfo() || seat->GetSeatInfo()->IsEmpty();
}

bool SeatRing::IsCardReceivableSeat(int displaySeatIndex) const {
    const PlayerSeat* seat = GetPlayerSeat(displaySeatIndex);
    return seat && seat->GetHoleCards() && seat->GetHoleCards()->HasCardData();
}

int SeatRing::GetMyPlayerRealSeatIndex() const {
    const auto mine = MySeatInfo();
    return mine ? mine->realSeatIndex : -1;
}

int SeatRing::GetMyPlayerDisplaySeatIndex() const {
    const auto mine = MySeatInfo();
    return mine ? mine->displaySeatIndex : -1;
}

QPointF SeatRing::GetDealerButtonSlotPosition(int displaySeatIndex) const {
    return GetDealerButtonSlotTransform(displaySeatIndex).Position();
}

Node SeatRing::GetDealerButtonSlotTransform(int displaySeatIndex) const {
    // Found in the layout of the current ring type, so a node kept from before SetRingType belongs
    // to the old layout.
    return Slot(displaySeatIndex).Find("Button");
}
