/*
 * Moves the chips of a table between the seats' bets, the pots and the slots where winnings land.
 * Initialized has to run first, as it finds the seat places and settles the table's kind of money.
 * Bets then go up singly or from the record, a sweep carries them to the first pot and redraws the
 * pots, and the payout routines send new stacks from the pots to the seats. The timed steps are
 * routines that ask Table() for the record as they run, and Reset stops them all.
 */
#include "table/core/chips/ChipsController.h"

#include "boot/device/SoundManager.h"
#include "engine/Stage.h"
#include "framework/JQDebug.h"
#include "framework/Saturating.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/NHPLOGameTable.h"

REGISTER_BEHAVIOUR(ChipsController);

namespace {

constexpr double kFlightTime = 0.8;
constexpr double kAnteDisplayTime = 0.2;
constexpr double kSharedBoardStagger = 0.2;
constexpr auto kShowBet = "ShowBet";
constexpr auto kChipsTemplate = "Table/felt/Chips";

// An index outside the list is logged and gives an empty Node, for which MadeAt and MoveChip make
// nothing.
Node At(const std::vector<Node>& places, int index) {
    if (index >= 0 && index < std::ssize(places))
        return places[index];
    JQDebug::Log("ChipsController", "No place {0}", index);
    return {};
}

// What a place shows is made when it is first needed.
template <class T>
T* MadeAt(const Node& place, const QString& path) {
    if (!place)
        return nullptr;
    // The first child is used again, so a second bet or pot at this place does not put another
    // stack on top.
    const std::vector<Node> made = place.Children();
    return made.empty() ? Instantiate<T>(path, place) : made.front().GetBehaviour<T>();
}

void Hide(const std::vector<Node>& places) {
    for (const Node& place : places)
        place.SetActive(false);
}

} // namespace

void ChipsController::Initialized(const Node& seatRingObject, int seatCount, int32_t clubNumber) {
    _seatRing = seatRingObject.GetBehaviourInParents<SeatRing>();
    _chipType = clubNumber != 0 ? MoneyType::Club_Chip : MoneyType::Gold;
    // Reset must come before the lists are cleared: it walks them to put the old stacks home and
    // to empty the old landing slots.
    Reset();
    _bettingChipPlaces.clear();
    _bettingChipsList.clear();
    _transformAcquiredChipSlotList.clear();
    for (int i = 0; i < seatCount; ++i) {
        const Node slot = seatRingObject.Find(QString("Seat_%1").arg(i));
        const Node place = slot.Find("Chip");
        if (!place)
            return;
        _bettingChipPlaces.push_back(place);
        _transformAcquiredChipSlotList.push_back(slot.Find("AcquiredChips"));
    }
    // GetChips checks its index against this list and then uses it in _bettingChipPlaces as well,
    // so both must have the same length.
    _bettingChipsList.resize(_bettingChipPlaces.size());
    // A stack made before takes the money of this table.
    for (int i = 0; i < std::ssize(_bettingChipPlaces); ++i)
        if (const std::vector<Node> made = _bettingChipPlaces[i].Children(); !made.empty())
            if (Chips* stack = made.front().GetBehaviour<Chips>()) {
                stack->SetChipImage(_chipType);
                _bettingChipsList[i] = stack;
            }
}

void ChipsController::Reset() {
    // Stopped first, so that no waiting sweep or payout goes on to draw over what is cleared
    // below.
    StopAllRoutines();
    CancelInvoke(kShowBet);
    for (Chips* stack : _bettingChipsList)
        if (stack)
            stack->Reset();
    // MoveChip makes its stacks as children of their landing slot, so emptying the slots also
    // removes winnings that are still in flight.
    for (const Node& landing : _transformAcquiredChipSlotList)
        landing.DestroyChildren();
    ClearPot();
    ClearRunitMultiPot();
}

std::shared_ptr<TableInfo> ChipsController::Table() const {
    return _seatRing ? _seatRing->GetTableInfo() : nullptr;
}

Chips* ChipsController::GetChips(int displaySeatIndex) const {
    if (displaySeatIndex < 0 || displaySeatIndex >= std::ssize(_bettingChipsList))
        return nullptr;
    // The entry is empty until the first bet, and again if the stack has been destroyed; either
    // way MadeAt supplies one. The list is mutable because this const lookup fills it.
    Weak<Chips>& stack = _bettingChipsList[displaySeatIndex];
    if (!stack)
        if (Chips* made = MadeAt<Chips>(_bettingChipPlaces[displaySeatIndex], kChipsTemplate)) {
            made->SetChipImage(_chipType);
            stack = made;
        }
    return stack.Get();
}

void ChipsController::ArrangeBettingChips(const TableInfo& table) {
    CancelInvoke(kShowBet); // the record has that bet already, and its seat may have moved
    for (int i = 0; i < std::ssize(_bettingChipsList); ++i) {
        if (Chips* stack = _bettingChipsList[i].Get())
            stack->Reset();
        // A street's bets are cleared before its actions are, so an action alone puts no chips on the felt.
        if (const auto seat = table.GetSeatInfoDisplaySeatIndex(i); seat && seat->bettings != 0)
            if (Chips* stack = GetChips(i))
                stack->DisplayChips(seat->bettings, table.moneyType);
    }
}

void ChipsController::PlayBettingChipAnimation(int displaySeatIndex, int64_t chip, uint32_t action, MoneyType moneyType,
                                               double delay) {
    // The arguments are captured by value, since a delayed bet runs after this call has returned.
    // The stack is looked up only at that moment.
    const auto show = [=, this] {
        if (Chips* stack = GetChips(displaySeatIndex))
            stack->DisplayChips(chip, moneyType, action);
    };
    if (delay > 0)
        Invoke(kShowBet, delay, show);
    else
        show();
}

void ChipsController::PlayAnteChipAnimation(const TableInfo&, double delay) {
    StartRoutine(DoCollectAntes(delay));
}

// The antes lie in sight for 0.2 s and fly for 0.8 s, so the pot's text changes 1.0 s after they
// appear. With nothing to sweep the last wait is 0 and the text follows after 0.2 s.
Routine ChipsController::DoCollectAntes(double delay) {
    co_await Seconds(delay);
    const auto table = Table();
    if (!table)
        co_return;
    int64_t total = 0;
    for (const auto& seat : table->GetSeatInfoList())
        if (Chips* stack = seat->IsEmpty() ? nullptr : GetChips(seat->displaySeatIndex)) {
            // An ante of 0 puts no chips down, because CO_BTN_ANTE is among the actions that need
            // none.
            stack->DisplayChips(seat->postedAnte, table->moneyType, CO_BTN_ANTE);
            total = SaturatingAdd(total, seat->postedAnte);
        }
    _seatRing->RefreshSeat();
    co_await Seconds(kAnteDisplayTime);

    // Written before the sweep, whose end redraws the pots from the record: without side pots it
    // shows this total. Six antes of 50 give 300.
    table->totalPot = total;
    co_await Seconds(AllBettingChipsMoveToPot());
    if (auto* view = Root().GetBehaviourInParents<NHPLOGameTable>())
        view->DisplayMainPotText(total, table->moneyType);
}

double ChipsController::AllBettingChipsMoveToPot() {
    bool flies = false;
    for (Chips* stack : _bettingChipsList) {
        // A stack in flight is passed over, so a second call neither restarts it nor counts it as
        // a new sweep.
        if (!stack || stack->GetAmount() == 0 || stack->IsMoving())
            continue;
        stack->Move(At(_potList, 0).Position(), kFlightTime, false);
        flies = true;
    }
    if (!flies)
        return 0;
    StartRoutine(DoFinishSweep());
    return kFlightTime;
}

// Wakes as the stacks land, at 0.8 s. Left to itself, Move would fade them until 1.6 s; here the
// pot takes their place at once. DisplayChips clears _isMoving when it interrupts a flight, which
// is how a new bet is told from a swept one.
Routine ChipsController::DoFinishSweep() {
    co_await Seconds(kFlightTime);
    RefreshPots();
    // A bet made during the flight belongs to the next street, and stays.
    for (Chips* stack : _bettingChipsList)
        if (stack && (stack->IsMoving() || stack->GetAmount() == 0))
            stack->Reset();
}

void ChipsController::RefreshPots() {
    const auto table = Table();
    if (!table)
        return;
    // The side pot list, when there is one, holds the first pot too: {300, 120} fills places 0 and
    // 1, and the total is not drawn.
    if (table->sidePot.empty())
        DisplayPot(0, table->totalPot, table->moneyType);
    for (int i = 0; i < std::ssize(table->sidePot); ++i)
        DisplayPot(i, table->sidePot[i], table->moneyType);
}

void ChipsController::DisplayPot(int potIndex, int64_t amount, MoneyType moneyType) {
    ShowPot(At(_potList, potIndex), amount, moneyType);
}

void ChipsController::DisplayRunitMultiPot(int potIndex, int64_t amount, MoneyType moneyType) {
    ShowPot(At(_runitmultiPotList, potIndex), amount, moneyType);
}

void ChipsController::ShowPot(const Node& place, int64_t amount, MoneyType moneyType) {
    // Hiding the place is what removes an amount of 0, as DisplayChips would leave the old amount
    // standing.
    place.SetActive(amount != 0);
    if (Chips* stack = amount != 0 ? MadeAt<Chips>(place, kChipsTemplate) : nullptr) {
        stack->SetChipImage(_chipType);
        stack->DisplayChips(amount, moneyType);
    }
}

void ChipsController::ClearPot() {
    Hide(_potList);
    ResetInsurancePremium();
}

void ChipsController::ClearRunitMultiPot() {
    Hide(_runitmultiPotList);
}

void ChipsController::DisplayInsurancePremium(int potIndex, int64_t amount) {
    // With an amount of 0 the place is an empty Node, so no premium is made or written. One
    // already in sight is taken away by ResetInsurancePremium.
    const Node place = amount != 0 ? At(_aiiPremiumList, potIndex) : Node();
    if (const auto* premium = MadeAt<InsurancePremium>(place, "Table/felt/InsurancePremium"))
        premium->DisplayChips(amount);
    place.SetActive(true);
}

void ChipsController::ResetInsurancePremium() {
    Hide(_aiiPremiumList);
}

void ChipsController::PlayResultChipDistributionAnimation(const TableInfo&,
                                                          const std::vector<P_Result_INFO::POT_RETURN>& potReturnList) {
    StartRoutine(DoPayPots(potReturnList));
}

// The list is taken by value because the routine outlives its caller's reference. Three pots leave
// at 0, 0.8 and 1.6 s, the main one last; a pot without shares still takes its 0.8 s.
Routine ChipsController::DoPayPots(std::vector<P_Result_INFO::POT_RETURN> pots) {
    for (int index = static_cast<int>(pots.size()) - 1; index >= 0; --index) {
        const Node pot = At(_potList, index);
        for (const auto& share : pots[index].returnChipList)
            PaySeat(pot, share.seat);
        if (!pots[index].returnChipList.empty())
            pot.SetActive(false);
        co_await Seconds(kFlightTime);
    }
}

void ChipsController::PlayResultChipRitDistributionAnimation(
    const TableInfo& table, const std::vector<P_RIT_Result_INFO::RESULT_DATA>& resultList, int potIndex) {
    // Seat numbers are kept, not records: PaySeat looks each one up when its turn comes, so chips
    // do not fly to a player who has left by then.
    std::vector<int> winners;
    for (const auto& result : resultList)
        if (result.returnHiChip != 0 && table.GetSeatInfoByRealSeatIndex(result.seatIdx))
            winners.push_back(result.seatIdx);
    StartRoutine(DoPayBoard(std::move(winners), potIndex));
}

Routine ChipsController::DoPayBoard(std::vector<int> realSeats, int potIndex) {
    const Node pot = At(_runitmultiPotList, potIndex);
    // Each winner's chips are heard at once and leave a little later than the last's: 0, 1.0, 2.2 s...
    for (size_t paid = 0; paid < realSeats.size(); ++paid) {
        const double delay = kSharedBoardStagger * static_cast<double>(paid);
        PlayChipsSound();
        // For the third winner: the second's flight ends at 1.8 s, the sound plays then, and after
        // 0.4 s more the chips leave at 2.2 s.
        co_await Seconds(delay);
        PaySeat(pot, realSeats[paid], false);
        pot.SetActive(false);
        co_await Seconds(kFlightTime);
    }
}

void ChipsController::PlayChipsSound() const {
    if (_seatRing && _seatRing->IsShow())
        SoundManager::Instance().PlaySound(Sound::ChipsToWinner);
}

void ChipsController::PaySeat(const Node& pot, int realSeatIndex, bool withSound) {
    const auto table = Table();
    // Tested before the lookup, so that a number the table lacks is logged, while a seat that
    // merely has no record is passed over in silence.
    if (table && !table->HasSeat(realSeatIndex))
        return JQDebug::LogErr("Chips", "Table {0} has no seat {1}", table->number, realSeatIndex);
    const auto seat = table ? table->GetSeatInfoByRealSeatIndex(realSeatIndex) : nullptr;
    if (!seat)
        return;
    if (withSound)
        PlayChipsSound();
    // Winners are named by real seat, but the landing slots are ordered by display index; the
    // record translates between the two.
    if (!seat->IsEmpty())
        MoveChip(pot, At(_transformAcquiredChipSlotList, seat->displaySeatIndex), _chipType, kFlightTime);
}

double ChipsController::MoveChip(const Node& from, const Node& to, MoneyType moneyType, double time) {
    // The stack belongs to its destination and is only then placed at the start, so it stays tied
    // to the slot that Reset empties. Move destroys it after the flight and an equally long fade.
    if (Chips* stack = from && to ? Instantiate<Chips>(kChipsTemplate, to) : nullptr) {
        stack->SetChipImage(moneyType);
        stack->Root().SetPosition(from.Position());
        stack->Move(to.Position(), time, true);
    }
    return time;
}
