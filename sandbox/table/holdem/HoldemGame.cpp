// From the button to the last bet.
#include "sandbox/table/holdem/HoldemGame.h"

#include "sandbox/table/holdem/Pace.h"

namespace sandbox {

using namespace std::chrono_literals;
using Logged = _e_game_log_subcode;

namespace {

struct BlindCodes {
    _e_blind_type type;
    uint32_t flag;
    Logged logged;
};

// The blind's numeric value is the index into the table, so the rows must stay in the order of the
// Blind enumerators, and a new kind of blind needs its row here.
BlindCodes CodesOf(Blind blind) {
    constexpr BlindCodes codes[] = {{_e_blind_type::SMALL, CO_BTN_SMALL, Logged::action_blind_sb},
                                    {_e_blind_type::BIG, CO_BTN_BIG, Logged::action_blind_bb},
                                    {_e_blind_type::POST, CO_BTN_POST, Logged::action_blind_post}};
    return codes[static_cast<int>(blind)];
}

// Searched both ways: by flag for a client's request and by action for a move to announce. All-in
// has two rows, and a search by action stops at the first, so their order matters.
constexpr struct {
    uint32_t flag;
    Action action;
    Logged logged;
} actionCodes[] = {
    {CO_BTN_FOLD, Action::Fold, Logged::action_fold},         {CO_BTN_CHECK, Action::Check, Logged::action_check},
    {CO_BTN_CALL, Action::Call, Logged::action_call},         {CO_BTN_BET, Action::Bet, Logged::action_bet},
    {CO_BTN_RAISE, Action::Raise, Logged::action_raise},      {CO_BTN_ALLIN, Action::AllIn, Logged::action_allin},
    {CO_BTN_ALLIN_RAISE, Action::AllIn, Logged::action_allin}};

// Null means that no row matches. OnSelect relies on that for unknown flags, while Announce reads
// the result unchecked, so each action that a hand can return needs a row.
const auto* FindCodes(auto matches) {
    const auto found = std::ranges::find_if(actionCodes, matches);
    return found == std::end(actionCodes) ? nullptr : found;
}

// `seats` is in ascending order.
int SeatAfter(const std::vector<int>& seats, int seat) {
    // Finds the first seat with a higher number, or wraps to the lowest: in {1, 4, 7}, 7 follows 4
    // and 1 follows 7. The given seat need not be in the list, but the list must not be empty.
    const auto next = std::ranges::upper_bound(seats, seat);
    return next == seats.end() ? seats.front() : *next;
}

Duration TurnTime(Speed speed) {
    return speed == Speed::Normal ? 20s : speed == Speed::Turbo ? 15s : 10s;
}

// Most choices before the flop are routine, and at a full table there are many to sit through.
Duration ThinkingTime(const Hand& hand, Random& random) {
    // Tested before the street is looked at, so a big decision takes long before the flop too.
    // With a big blind of 100 it applies to calls above 1000.
    if (hand.Options().call > 10 * hand.Rules().bigBlind)
        return Duration{random.Between(900, 3500)};
    return Duration{hand.Board().empty() ? random.Between(600, 1100) : random.Between(700, 1900)};
}

} // namespace

// `_step` is the only place for a timer, so a step scheduled after an early answer takes the place
// of the deadline that was running.
void HoldemGame::Then(Duration delay, void (HoldemGame::*step)()) {
    _step = table.world.scheduler.After(delay, [this, step] { (this->*step)(); });
}

// Only notes who is asked and until when. It starts no timer, so the caller has to schedule what
// happens when no answer comes.
void HoldemGame::Await(Prompt prompt, int seat, Duration time) {
    _round->prompt = prompt;
    _round->prompted = seat;
    _round->deadline = table.world.scheduler.Now() + time;
}

// Also false for a null seat and before the first hand, so handlers can pass on the result of
// SeatOf unchecked.
bool HoldemGame::IsAwaited(const Seat* seat, Prompt prompt) const {
    return seat && _round && _round->prompt == prompt && _round->prompted == seat->index;
}

void HoldemGame::SetState(uint32_t state) {
    _round->state = state;
    table.Broadcast(P_Table_State_INFO{._uint_tableState = state});
}

// A seat that a folded player has left may already hold someone else, who is not dealt in.
void HoldemGame::SyncStacks() {
    for (const Player& player : _round->hand.Players())
        if (Seat* seat = table.SeatAt(player.seat); seat && seat->dealtIn)
            seat->chips = player.stack;
}

void HoldemGame::Welcome(const Seat& seat) {
    if (seat.owesBlind && table.Seats().size() > 2)
        seat.Send(P_Wait_for_BB_INFO{.isShow = true, .isCheck = seat.waitsForBigBlind});
}

// Moves the button. Those who wait for the big blind are dealt in when it reaches them, or when they are needed.
std::vector<Player> HoldemGame::ChoosePlayers(const std::vector<int>& ready) {
    const auto owes = [&](int index) { return table.SeatAt(index)->owesBlind; };
    std::vector<int> regulars = ready;
    std::erase_if(regulars, owes);
    // With fewer than two players free of a debt there is no hand to be made from them alone, so
    // everyone ready is dealt in and nobody has to post for this hand.
    const bool freshStart = regulars.size() < 2;
    const std::vector<int>& candidates = freshStart ? ready : regulars;
    // The button normally passes over seats that owe a blind. A seat set in nextButton is taken
    // only if it is ready, and the wish is dropped either way.
    _button = nextButton && std::ranges::count(ready, *nextButton) ? *nextButton : SeatAfter(candidates, _button);
    nextButton.reset();

    std::vector<int> willing = ready;
    // The button is exempt because nextButton may have put it on a seat that is still waiting;
    // that seat has to be dealt in.
    std::erase_if(willing, [&](int index) {
        return !freshStart && index != _button && owes(index) && table.SeatAt(index)->waitsForBigBlind;
    });
    // Take seats 1, 3, 5 and 7 ready, with 5 waiting. With the button on 3, the small blind is 7
    // and the big blind 1, so 5 sits out. With the button on 1, the small blind is 3 and the next
    // ready seat is 5: the big blind has reached it and it is dealt in.
    const int bigBlind = SeatAfter(ready, SeatAfter(willing, _button));
    std::vector<Player> players;
    for (const int index : ready)
        if (index == bigBlind || std::ranges::count(willing, index))
            players.push_back({index, table.SeatAt(index)->chips, !freshStart && owes(index)});
    return players;
}

void HoldemGame::StartHand(const std::vector<int>& ready) {
    const std::vector<Player> players = ChoosePlayers(ready);
    // Broadcast directly, because SetState writes to the round, and the new one does not exist
    // yet.
    table.Broadcast(P_Table_State_INFO{._uint_tableState = CO_STATE_START_TIME});
    std::vector<int> seats;
    std::map<int, Persona> personas;
    for (const Player& player : players) {
        const Seat& seat = *table.SeatAt(player.seat);
        seats.push_back(player.seat);
        personas[player.seat] = seat.who;
        // Being dealt in ends the choice about waiting, so its display is closed. Seats that go on
        // waiting are not among the players and keep theirs.
        if (seat.owesBlind)
            seat.Send(P_Wait_for_BB_INFO{.isShow = false});
    }
    table.BeginHand(seats);

    StackedCards stacked;
    // Each hand uses up one prepared deck; without one, `stacked` stays empty.
    if (!stackedDecks.empty()) {
        stacked = stackedDecks.front();
        stackedDecks.pop_front();
    }
    const Stake& stake = table.stake;
    const Stakes stakes{stake.game == Game::Omaha, stake.smallBlind, stake.bigBlind, stake.ante,
                        stake.variant == Variant::AllInOrFold};
    const Hand hand(stakes, players, _button, table.random, stacked);
    // Replacing the whole round also drops the previous hand's prompt, offers, shown cards and
    // policies, so none of them needs a reset of its own.
    _round = Round{.hand = hand,
                   .log = {hand, personas, table.number, table.HandNumber(), table.world.scheduler.WallTime()},
                   .blindsDue = hand.Blinds()};

    table.Broadcast(P_Dealer_Seat_INFO{._byte_dealerSeatIdx = uint8_t(_button)});
    for (const auto& [seat, blind] : _round->blindsDue)
        table.Broadcast(P_Blind_Seat_INFO{._byte_blindType = CodesOf(blind).type, ._byte_seatIdx = uint8_t(seat)});
    if (stake.ante > 0) {
        PostAntes();
        return;
    }
    // A tournament's hand opens with the ante state also at a level without antes: that is where its tables offer the
    // rebuy of a short stack.
    if (table.tourney.number != 0)
        SetState(CO_STATE_ANTE);
    BeginBlinds();
}

void HoldemGame::PostAntes() {
    Hand& hand = _round->hand;
    SetState(CO_STATE_ANTE);
    P_Ante_INFO antes;
    // All antes are posted before the loop's first pass, so the stacks sent to the clients are
    // already the reduced ones.
    for (const auto& [seat, chips] : hand.PostAntes()) {
        antes.seatDataList.push_back({uint8_t(seat), hand.At(seat).stack, chips});
        _round->log.Acted(hand, seat, Logged::action_ante, chips);
    }
    SyncStacks();
    table.Broadcast(antes);
    Then(pace::antes, &HoldemGame::BeginBlinds);
}

void HoldemGame::BeginBlinds() {
    SetState(CO_STATE_BLIND);
    AskBlind();
}

// AskBlind and PostBlind take turns until no blind is due, and then the cards are dealt. The blind
// stays at the front of the list while its player is being asked.
void HoldemGame::AskBlind() {
    if (_round->blindsDue.empty())
        return DealHoleCards();
    const auto [index, blind] = _round->blindsDue.front();
    const Seat& seat = *table.SeatAt(index);
    // Without a connection there is nobody to ask, so the blind is posted without a wait.
    if (!seat.tunnel)
        return PostBlind();
    seat.Send(P_Blind_CMD{._byte_seatIdx = uint8_t(index),
                          ._long_userChip = seat.chips,
                          ._rBlind = {CodesOf(blind).flag, _round->hand.BlindDue(index, blind)}});
    Await(Prompt::Blind, index, pace::blindAnswer);
    Then(pace::blindAnswer, &HoldemGame::PostBlind);
}

// A blind is owed whatever the answer says; the answer only ends the wait.
void HoldemGame::OnBlind(Tunnel& tunnel, const P_Blind_REQ&) {
    tunnel.Send(P_Blind_RES{});
    if (IsAwaited(table.SeatOf(tunnel), Prompt::Blind))
        PostBlind();
}

void HoldemGame::PostBlind() {
    Hand& hand = _round->hand;
    // These are copies, so they remain valid when the entry is erased on the next line.
    const auto [seat, blind] = _round->blindsDue.front();
    _round->blindsDue.erase(_round->blindsDue.begin());
    // Without this, a repeated answer during the pause would still count as awaited and post the
    // next blind early.
    _round->prompt = Prompt::None;
    const Chips chips = hand.PostBlind(seat, blind);
    SyncStacks();
    _round->log.Acted(hand, seat, CodesOf(blind).logged, chips);
    table.Broadcast(P_Blind_INFO{.seatIdx = uint8_t(seat),
                                 .userChip = hand.At(seat).stack,
                                 .curTotalPot = hand.TotalPot(),
                                 .rBlind = {CodesOf(blind).flag, chips}});
    Then(pace::blind, &HoldemGame::AskBlind);
}

void HoldemGame::DealHoleCards() {
    SetState(CO_STATE_BET_FIRST);
    // Each viewer gets a message of their own, because CardsFor decides by viewer what is sent for
    // each seat.
    for (Tunnel* viewer : table.Viewers()) {
        P_PCard_INFO cards;
        for (const Player& player : _round->hand.Players())
            cards._list_seatPCard.push_back({uint8_t(player.seat), CardsFor(player.seat, *viewer)});
        viewer->Send(cards);
    }
    Then(pace::holeCards, &HoldemGame::NextTurn);
}

void HoldemGame::NextTurn() {
    // No actor means that the betting on this street is over.
    if (!_round->hand.Actor())
        return CloseStreet();
    Seat& seat = *table.SeatAt(_round->hand.Actor()->seat);
    const Duration turn = TurnTime(table.stake.speed);
    // Set even for an absent player, who is not prompted at all, because PlayForSeat finds the
    // seat to play for in `prompted`.
    Await(Prompt::Move, seat.index, turn);
    if (seat.IsAbsent())
        return PlayForSeat();

    table.Broadcast(P_Time_INFO{._rTD = TurnTimer()});
    seat.Send(TurnPrompt());
    OfferEarlyChoices();
    // A player's own client should report the time-out first, through TimeRanOut; MissTurn steps
    // in when the extra grace has passed too.
    if (!seat.IsOpponent())
        return Then(turn + pace::grace, &HoldemGame::MissTurn);
    const Duration thinking = table.IsArranged() ? 1s : ThinkingTime(_round->hand, table.random);
    // An opponent scripted to stall uses up its whole turn before it moves.
    Then(TakeScripted(seat, {"stall"}) ? turn : thinking, &HoldemGame::PlayForSeat);
}

void HoldemGame::OfferEarlyChoices() {
    constexpr uint32_t fold = 1, foldToAnyBet = 2;
    const std::vector<Player>& players = _round->hand.Players();
    // With a highest bet of 200, a player who has put in 100 is offered to fold, and one who has
    // put in 200 to fold to any bet. The player to act, the folded and those all-in get no offer.
    const Chips highest = std::ranges::max_element(players, {}, &Player::bet)->bet;
    for (const Player& player : players) {
        if (player.folded || player.allIn || player.seat == _round->prompted)
            continue;
        if (const Seat& seat = *table.SeatAt(player.seat); !seat.IsAbsent())
            seat.Send(P_Select_Reserve_INFO{.revBtnFlags = player.bet < highest ? fold : foldToAnyBet, .isShow = true});
    }
}

// The table state in the request may lag behind ours, and is not checked.
void HoldemGame::OnSelect(Tunnel& tunnel, const P_Select_REQ& request) {
    Seat* seat = table.SeatOf(tunnel);
    if (!IsAwaited(seat, Prompt::Move))
        return tunnel.Send(P_Select_RES{._errCd = _e_gcs_err_t::not_your_turn});

    Hand& hand = _round->hand;
    // An unknown flag leaves `codes` null and `move` empty, and so ends in the same refusal as a
    // move that the hand rejects.
    const auto* codes = FindCodes([&](const auto& row) { return row.flag == request._uint_btnFlags; });
    std::optional<Move> move;
    if (codes) {
        // A pre-selected all-in comes as a raise by the most on offer, even when that is only a call.
        const Offer offer = hand.Options();
        // If 500 is to be called and no raise is possible, a raise of 500 is played as a call; a
        // raise of any other amount goes to the hand as it came.
        const bool onlyCalls =
            codes->action == Action::Raise && offer.maxRaise == 0 && request._long_betChip == offer.call;
        move = hand.Act(onlyCalls ? Action::Call : codes->action, request._long_betChip);
    }
    // A refused move changes neither the prompt nor the timer, so the player can choose again
    // until the time is up.
    if (!move) {
        table.world.Fault(
            QString("illegal move: flags %1, chips %2").arg(request._uint_btnFlags).arg(request._long_betChip));
        return tunnel.Send(P_Select_RES{._errCd = _e_gcs_err_t::invalid_btn_flag});
    }
    seat->timeOutsInARow = 0;
    tunnel.Send(P_Select_RES{});
    Announce(*move);
}

// For an opponent, or for a player who is not there to choose.
void HoldemGame::PlayForSeat() {
    Hand& hand = _round->hand;
    Seat& seat = *table.SeatAt(_round->prompted);
    // A player who is leaving wants to fold, any other to check. A script overrides both, and an
    // opponent without one picks its own move.
    Choice wish{seat.leaving ? Action::Fold : Action::Check};
    if (const std::optional<Choice> scripted = TakeScriptedMove(seat))
        wish = *scripted;
    else if (seat.IsOpponent())
        wish = table.IsArranged() ? Choice{Action::Call} : ChooseMove(hand, seat.boldness, table.random);
    // The wish may be impossible, such as a check when there is a bet to call. The unchecked
    // value() below depends on NearestLegal returning a choice that the hand accepts.
    const Choice choice = NearestLegal(hand, wish);
    Announce(hand.Act(choice.action, choice.chips).value());
}

void HoldemGame::StopWaitingFor(const Seat& seat) {
    // Scheduled with no delay rather than called, so the move is made after the caller has
    // finished its own work. It also replaces the turn's deadline.
    if (IsAwaited(&seat, Prompt::Move))
        Then(0s, &HoldemGame::PlayForSeat);
}

// A report left over from an earlier turn comes too soon to be about this one.
void HoldemGame::TimeRanOut(const Seat& seat) {
    // In a turn of 20 seconds, a report counts from 20 seconds less the grace; at 20 seconds plus
    // the grace MissTurn acts without one.
    if (IsAwaited(&seat, Prompt::Move) && table.world.scheduler.Now() >= _round->deadline - pace::grace)
        TimeOut();
}

// The client has not reported its own time-out, but still needs the answer to put its buttons away.
void HoldemGame::MissTurn() {
    table.SeatAt(_round->prompted)->Send(P_Timeout_RES{});
    TimeOut();
}

void HoldemGame::TimeOut() {
    // Noted before the move is made, because afterwards the options would no longer tell whether
    // this player had a bet to call.
    table.NoteTimeOut(*table.SeatAt(_round->prompted), _round->hand.Options().call > 0);
    PlayForSeat();
}

// Moves of clients and those made for a seat both end here, after the hand has accepted them. The
// hand is already up to date; this tells the log, the seats and the table, and moves on.
void HoldemGame::Announce(const Move& move) {
    const Hand& hand = _round->hand;
    const bool raises = move.action == Action::Raise;
    // A call, bet or raise that takes the last chips is looked up as an all-in, and is logged as
    // one.
    const auto* codes =
        FindCodes([&](const auto& row) { return row.action == (move.allIn ? Action::AllIn : move.action); });
    // The search by action finds only the plain all-in, so the flag for an all-in that raises is
    // put in here.
    const uint32_t flag = move.allIn && raises ? uint32_t{CO_BTN_ALLIN_RAISE} : codes->flag;

    // Closes the turn at once, so that a second answer or a late time-out report during the pause
    // finds nothing awaited.
    _round->prompt = Prompt::None;
    _round->lastMoves[move.seat] = flag;
    _round->log.Acted(hand, move.seat, codes->logged, move.chips);
    SyncStacks();
    // The amount goes into one of two fields: a call of 200 is sent as 200 and 0, a raise with 600
    // as 0 and 600.
    table.Broadcast(P_Select_INFO{.seatIdx = uint8_t(move.seat),
                                  .userChip = hand.At(move.seat).stack,
                                  .curTotalPot = hand.TotalPot(),
                                  .rSelect = {flag, raises ? 0 : move.chips, raises ? move.chips : 0}});
    if (move.action == Action::Fold) {
        if (hand.Board().size() == 5)
            _round->foldedOnRiver.insert(move.seat);
        // Done after the log, the stacks and the broadcast, which still concern the player in this
        // seat.
        table.Withdraw(*table.SeatAt(move.seat));
    }
    Then(pace::afterMove, &HoldemGame::NextTurn);
}

void HoldemGame::CloseStreet() {
    Hand& hand = _round->hand;
    // Taken before the bets are collected; the pots in the message are read afterwards.
    std::vector<P_TablePot::BET_CHIP> bets = Pots()._list_playerBetChip;
    const std::optional<Share> uncalled = hand.CollectBets();
    SyncStacks();
    _round->lastMoves.clear();

    // The bets listed are the ones that the client sweeps into the pots.
    P_ChipTable_INFO collected{._rPot = Pots()};
    if (uncalled) {
        // If one player bets 500 and the only caller is all-in for 300, then 200 is uncalled: the
        // listed bet drops to 300, and the 200 is reported as returned.
        std::ranges::find(bets, uncalled->seat, &P_TablePot::BET_CHIP::_byte_seatIdx)->_long_betChip -= uncalled->chips;
        collected.returnDataList.push_back({uncalled->chips, uint8_t(uncalled->seat), hand.At(uncalled->seat).stack});
    }
    collected._rPot._list_playerBetChip = bets;
    table.Broadcast(collected);

    // Tested first, since a hand with one player left is paid without showing cards, whatever the
    // board. Closed betting with cards to come leads to a run-out, a full board to a showdown.
    if (hand.Uncontested())
        Then(pace::collect, &HoldemGame::PayOnce);
    else if (hand.BettingClosed() || hand.Board().size() == 5)
        Then(pace::collect, &HoldemGame::OpenCards);
    else {
        DealStreet();
        Then(pace::collect + pace::street, &HoldemGame::NextTurn);
    }
}

void HoldemGame::DealStreet() {
    constexpr uint32_t states[] = {CO_STATE_BET_SECOND, CO_STATE_BET_THIRD, CO_STATE_BET_LAST};
    Hand& hand = _round->hand;
    P_BCard_INFO dealt;
    // Read before dealing, so it is the place of the first new card: with three cards on the
    // board, the turn gets position 3.
    auto position = uint8_t(hand.Board().size());
    for (const uint16_t card : hand.DealStreet())
        dealt._list_bCardList.push_back({position++, card});
    _round->log.DealtStreet(hand, dealt._list_bCardList.size());
    // Counts the board after dealing: three cards give index 0, four give 1 and five give 2.
    SetState(states[hand.Board().size() - 3]);
    table.Broadcast(dealt);
    // What a player's cards make with the new board is sent to that player alone.
    for (const int index : hand.LiveSeats())
        if (const Seat& seat = *table.SeatAt(index); seat.tunnel)
            seat.Send(P_CardHand_INFO{._rCardHand = NameHand(hand.At(index).hole, hand.Board())});
}

} // namespace sandbox
