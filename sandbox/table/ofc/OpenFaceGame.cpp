/*
 * Plays a hand of open-face poker as a chain of scheduled steps. StartHand seats the players and
 * queues all their turns; NextTurn takes one, deals its cards and waits; Confirm puts the cards on
 * the board and schedules NextTurn again, until the queue is empty and the hand is settled.
 * Placements come from the client through OnChange and OnConfirm or from the house through
 * ChoosePlacement, and both ways end in Confirm. NextTurn sets _actor and Confirm clears it, and
 * in between the requests of that player alone are accepted. Queued turns point into _players,
 * which must therefore not change while any remain.
 */
#include "sandbox/table/ofc/OpenFaceGame.h"

#include "sandbox/table/ofc/Arranger.h"

namespace sandbox {

using namespace std::chrono_literals;
using namespace OFCRules;
using gcs_gmOF::P_Change_Card;
using gcs_gmOF::P_Deal_Card;

namespace {

constexpr int streetCount = 5;
constexpr size_t cardsPerPlayer = gcs_gmOF::max_deal_card_count;

constexpr Duration introTime = 3s;
constexpr Duration betweenTurns = 500ms;
constexpr Duration dealTimePerCard = 150ms;
constexpr Duration thinkingTime = 700ms;
constexpr Duration moveTime = 350ms;
constexpr Duration turnTime = 30s;
constexpr Duration fantasyLandTime = 90s;
constexpr Duration turnGrace = 2s; // the client reports its own time-out

// Slots are numbered from 1, because 0 means that the card is still in hand. The range is tested
// first, as the number may come straight from a client.
bool IsFree(const ofc::Board& board, int slotNumber) {
    return slotNumber >= 1 && slotNumber <= kSlotCount && board[slotNumber - 1] == kEmpty;
}

} // namespace

// One handle is kept, and the chain relies on a new step displacing the pending one: a TimeOut
// that still fired after a confirmation would find no _actor.
void OpenFaceGame::Then(Duration delay, void (OpenFaceGame::*step)()) {
    _step = table.world.scheduler.After(delay, [this, step] { (this->*step)(); });
}

void OpenFaceGame::SetState(State state) {
    _state = state;
    table.Broadcast(gcs_gmOF::P_Table_State_INFO{._tableState = state});
}

void OpenFaceGame::StartHand(const std::vector<int>& ready) {
    SetState(State::start_time); // first, because it wipes the client's table
    table.BeginHand(ready);
    SeatPlayers(ready);

    gcs_gmOF::P_Start_INFO start;
    // Fantasyland players come first with a single turn each; the others follow street by street,
    // in seat order. With three players, one of them in fantasyland, that makes 1 + 2 × 5 = 11
    // turns.
    for (Player& player : _players)
        if (player.fantasyCards > 0) {
            start._fantlandSeatIdxList.push_back(player.seat);
            _turns.emplace_back(State::deal_fantasyland, &player);
        }
    // The street is added to deal_1st as a number, so the five deal states must be consecutive.
    for (int street = 0; street < streetCount; ++street)
        for (Player& player : _players)
            if (player.fantasyCards == 0)
                _turns.emplace_back(static_cast<State>(static_cast<int>(State::deal_1st) + street), &player);

    table.Broadcast(gcs_gmOF::P_Dealer_Seat_INFO{._dealerSeatIdx = int8_t(_button)});
    SetState(State::intro);
    table.Broadcast(start);
    Then(introTime, &OpenFaceGame::NextTurn);
}

void OpenFaceGame::Rest() {
    if (_state != State::none)
        SetState(State::none);
}

void OpenFaceGame::SeatPlayers(std::vector<int> ready) {
    // `ready` must be sorted and not empty. From seats 0, 2 and 5 the button moves from 2 to 5,
    // and from 5 it wraps round to 0. A button fixed through nextButton is used once.
    const auto next = std::ranges::lower_bound(ready, std::exchange(nextButton, {}).value_or(_button + 1));
    _button = next == ready.end() ? ready.front() : *next;
    // The seat after the button comes first and the button last: with the button at 2, seats 0, 2,
    // 5 become 5, 0, 2.
    std::ranges::rotate(ready, std::ranges::upper_bound(ready, _button));

    StackedHand stacked;
    if (!stackedHands.empty()) {
        stacked = stackedHands.front();
        stackedHands.pop_front();
    }
    Cards setAside;
    // The stacked cards of all players are gathered before the first draw, so that a card drawn
    // for one cannot be another's.
    for (const int seat : ready)
        setAside.insert(setAside.end(), stacked[seat].begin(), stacked[seat].end());
    Deck deck(table.random, setAside);

    _players.clear();
    _points.clear();
    for (const int seat : ready) {
        Player player{.seat = seat, .cards = stacked[seat], .stacked = !stacked[seat].empty()};
        // The cards for the whole hand are fixed here; Deal() merely hands them out.
        while (player.cards.size() < cardsPerPlayer)
            player.cards.push_back(deck.Draw());
        // Fantasyland belongs to the user, not the seat, so a newcomer who took the chair does not
        // inherit it. The list is cleared after the loop and so counts for this hand only.
        if (nextFantasyLand[seat].userNo == table.SeatAt(seat)->who.userNo)
            player.fantasyCards = nextFantasyLand[seat].cards;
        _players.push_back(player);
    }
    nextFantasyLand.clear();
}

void OpenFaceGame::NextTurn() {
    if (_turns.empty())
        return Settle();
    const auto [state, player] = _turns.front();
    _turns.pop_front();
    if (state != _state)
        SetState(state);
    _actor = player;
    Deal(*player);

    const Seat& seat = *table.SeatAt(player->seat);
    const Duration allowed = player->fantasyCards > 0 ? fantasyLandTime : turnTime;
    _deadline = table.world.scheduler.Now() + allowed;
    table.Broadcast(P_Time_INFO{._rTD = TurnTimer()});
    // Needs the deal made above: three cards give 3 × 150 + 700 = 1150 ms.
    const Duration pause = dealTimePerCard * std::ssize(player->deal) + thinkingTime;
    if (seat.IsOpponent())
        return Then(pause, &OpenFaceGame::PlayForOpponent);
    if (seat.IsAbsent())
        return Then(pause, &OpenFaceGame::PlayForAbsentee);
    seat.Send(gcs_gmOF::P_Arrange_Card_Confirm_CMD{});
    // The client is told 30 s, or 90 s in fantasyland, but the house steps in 2 s later, which
    // leaves room for the client's own report.
    Then(allowed + turnGrace, &OpenFaceGame::TimeOut);
}

void OpenFaceGame::Deal(Player& player) {
    const int placed = player.Placed();
    // The first kSlotCount cards are dealt as the ones to place, and those behind them as the
    // extra card of each later street. Confirm() adds one discard a street, so the count of
    // discards finds the next extra card.
    const int count = player.fantasyCards > 0 ? player.fantasyCards : placed == 0 ? kFirstDealCount : 2;
    for (int i = 0; i < count; ++i)
        player.deal.push_back({player.cards[placed + i]});
    if (placed > 0)
        player.deal.push_back({player.cards[kSlotCount + player.discards.size()]});
    for (Tunnel* viewer : table.Viewers())
        viewer->Send(
            gcs_gmOF::P_Deal_Card_INFO{._seatIdx = int8_t(player.seat), ._dealCardList = DealFor(*viewer, player)});
}

bool OpenFaceGame::IsAwaited(const Seat* seat) const {
    // Opponents are never awaited, so no request can act in their turn; a missing seat or actor is
    // refused as well.
    return seat && _actor && _actor->seat == seat->index && !seat->IsOpponent();
}

// Two cards may name one slot for a moment, while the client lays a row out again: only the confirmation counts.
void OpenFaceGame::OnChange(Tunnel& tunnel, const gcs_gmOF::P_Arrange_Card_Change_REQ& request) {
    const auto answer = [&](_e_gcs_err_t code) { tunnel.Send(gcs_gmOF::P_Arrange_Card_Change_RES{._errCd = code}); };
    if (!IsAwaited(table.SeatOf(tunnel)))
        return answer(_e_gcs_err_t::not_your_turn);
    const P_Change_Card& move = request._changeCard;
    // Position 0 takes a card back into the hand. Other slots are checked against the confirmed
    // board only, not against this turn's moves.
    if (move._fromDealCardIdx >= _actor->deal.size() ||
        (move._pcardPosNum != 0 && !IsFree(_actor->board, move._pcardPosNum))) {
        table.world.Fault(
            QString("illegal move of card %1 to slot %2").arg(move._fromDealCardIdx).arg(move._pcardPosNum));
        return answer(_e_gcs_err_t::common_invalid_parameter);
    }
    answer(_e_gcs_err_t::no_error);
    Move(move);
}

void OpenFaceGame::OnConfirm(Tunnel& tunnel, const gcs_gmOF::P_Arrange_Card_Confirm_REQ& request) {
    const auto answer = [&](_e_gcs_err_t code) { tunnel.Send(gcs_gmOF::P_Arrange_Card_Confirm_RES{._errCd = code}); };
    Seat* seat = table.SeatOf(tunnel);
    if (!IsAwaited(seat))
        return answer(_e_gcs_err_t::not_your_turn);

    // Sets drop repeats and the loop skips illegal moves, so all three sizes match only if each
    // card and each slot is legal and named once. Two cards sent to slot 4 leave one slot where 2
    // are due, and the request is refused.
    std::set<int> cards, slots;
    for (const P_Change_Card& move : request._changeCardList)
        if (move._fromDealCardIdx < _actor->deal.size() && IsFree(_actor->board, move._pcardPosNum)) {
            cards.insert(move._fromDealCardIdx);
            slots.insert(move._pcardPosNum);
        }
    const size_t due = _actor->ToPlace();
    if (request._changeCardList.size() != due || cards.size() != due || slots.size() != due) {
        table.world.Fault(QString("a confirmation must put %1 cards on as many free slots").arg(due));
        return answer(_e_gcs_err_t::common_invalid_parameter);
    }

    // Clears what earlier changes left behind, so that a card missing from the confirmation counts
    // as not placed.
    for (P_Deal_Card& card : _actor->deal)
        card._toPCardPosNum = 0;
    for (const P_Change_Card& move : request._changeCardList)
        _actor->deal[move._fromDealCardIdx]._toPCardPosNum = move._pcardPosNum;
    seat->timeOutsInARow = 0;
    _actor->timedOut = false;
    answer(_e_gcs_err_t::no_error);
    Confirm();
}

void OpenFaceGame::Move(const P_Change_Card& move) {
    const uint8_t before = std::exchange(_actor->deal[move._fromDealCardIdx]._toPCardPosNum, move._pcardPosNum);
    // The owner gets no notice of his own move, and moves in fantasyland are shown to nobody.
    for (Tunnel* viewer : table.Viewers())
        if (_actor->fantasyCards == 0 && !Owns(*viewer, *_actor))
            viewer->Send(gcs_gmOF::P_Arrange_Card_Change_INFO{
                ._seatIdx = int8_t(_actor->seat), ._changeCard = move, ._beforePCardPosNum = before});
}

// The actor's deal with the slots that the house would choose. Cards that the player has placed stay if they are all.
OpenFaceGame::DealtCards OpenFaceGame::ChoosePlacement() {
    DealtCards deal = _actor->deal;
    Cards cards;
    std::set<int> slots;
    for (const P_Deal_Card& card : deal) {
        cards.push_back(card._cardVal);
        slots.insert(card._toPCardPosNum);
    }
    // 0 is the hand, not a slot, and must not count as one.
    slots.erase(0);
    const auto inHand = std::ranges::count(deal, 0, &P_Deal_Card::_toPCardPosNum);
    // Both counts are needed: with 2 cards due, two cards on one slot are enough cards but only
    // one slot, and the house chooses afresh.
    if (std::ssize(slots) == _actor->ToPlace() && std::ssize(deal) - inHand == _actor->ToPlace())
        return deal;

    ofc::Board board;
    if (_actor->stacked && table.SeatAt(_actor->seat)->IsOpponent()) {
        // A stacked opponent's first kSlotCount cards are his finished board in slot order. Just
        // the cards of this deal are looked up in it below.
        std::copy_n(_actor->cards.begin(), kSlotCount, board.begin());
    } else if (_actor->fantasyCards > 0) {
        board = ofc::ArrangeFantasyLand(cards);
    } else {
        Cards unseen;
        // Each card is one bit of the mask. What the actor has not seen may still come, even if it
        // lies in another player's hidden hand.
        const uint64_t seen = SeenBy(_actor);
        for (uint16_t card = 0; IsFaceUp(card); ++card)
            if (!(seen >> card & 1))
                unseen.push_back(card);
        board = ofc::ArrangeStreet(_actor->board, cards, unseen, table.random);
    }
    for (P_Deal_Card& card : deal) {
        const auto slot = std::ranges::find(board, card._cardVal);
        // A card that the chosen board leaves out gets 0 and becomes a discard in Confirm().
        card._toPCardPosNum = slot == board.end() ? 0 : slot - board.begin() + 1;
    }
    return deal;
}

void OpenFaceGame::PlayForOpponent() {
    const DealtCards placement = ChoosePlacement();
    // The moves are only planned here and then made one by one, so that viewers can watch them.
    // Their indexes hold because the deal stays unchanged until Confirm().
    for (uint8_t index = 0; index < placement.size(); ++index)
        if (placement[index]._toPCardPosNum != 0)
            _plan.push_back({index, placement[index]._toPCardPosNum});
    PlayPlannedMove();
}

void OpenFaceGame::PlayPlannedMove() {
    if (_plan.empty())
        return Confirm();
    Move(_plan.front());
    _plan.pop_front();
    // Nobody is shown moves in fantasyland, so there is nothing to pause for.
    Then(_actor->fantasyCards > 0 ? 0ms : moveTime, &OpenFaceGame::PlayPlannedMove);
}

void OpenFaceGame::PlayForAbsentee() {
    _actor->deal = ChoosePlacement();
    _actor->timedOut = true;
    Confirm();
}

void OpenFaceGame::TimeOut() {
    // The seat is looked up first, because PlayForAbsentee() ends in Confirm(), which clears
    // _actor.
    Seat& seat = *table.SeatAt(_actor->seat);
    PlayForAbsentee();
    table.NoteTimeOut(seat, false);
}

void OpenFaceGame::TimeRanOut(const Seat& seat) {
    // A report that was under way when the turn ended must not cost the next one.
    if (IsAwaited(&seat) && table.world.scheduler.Now() + turnGrace >= _deadline)
        TimeOut();
}

void OpenFaceGame::StopWaitingFor(const Seat& seat) {
    // Replaces the long wait for the client, so the table goes on after 700 ms.
    if (IsAwaited(&seat))
        Then(thinkingTime, &OpenFaceGame::PlayForAbsentee);
}

void OpenFaceGame::Confirm() {
    // From here on further requests for this turn are refused, since IsAwaited() finds no actor.
    Player& player = *std::exchange(_actor, nullptr);
    player.lastPlaced.clear();
    for (const P_Deal_Card& card : std::exchange(player.deal, {})) {
        if (card._toPCardPosNum != 0)
            player.board[card._toPCardPosNum - 1] = card._cardVal;
        (card._toPCardPosNum != 0 ? player.lastPlaced : player.discards).push_back(card._cardVal);
    }
    for (Tunnel* viewer : table.Viewers()) {
        // A viewer who may not see the board is not told of a foul or of the cards placed either,
        // as both would give it away.
        const bool open = SeesBoard(*viewer, player);
        viewer->Send(gcs_gmOF::P_Arrange_Card_Confirm_INFO{.seatIdx = int8_t(player.seat),
                                                           .pcard = BoardFor(*viewer, player),
                                                           .isTimeout = player.timedOut,
                                                           .isFoul = open && ofc::IsAlreadyFoul(player.board),
                                                           .prevConfirmCardList = open ? player.lastPlaced : Cards{}});
    }
    Then(betweenTurns, &OpenFaceGame::NextTurn);
}

} // namespace sandbox
