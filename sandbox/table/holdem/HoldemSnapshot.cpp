// The hand as one viewer may see it.
#include "sandbox/table/holdem/HoldemGame.h"

#include "sandbox/table/holdem/Pace.h"

namespace sandbox {

using namespace std::chrono_literals;

namespace {

// Fills the button, blind and turn fields while no hand runs, and the turn field also whenever
// nobody is being asked for a move.
constexpr uint8_t noSeat = 255;

} // namespace

void HoldemGame::SendOptions(Tunnel& tunnel) const {
    const Stake& stake = table.stake;
    const bool tourney = table.tourney.number != 0;
    // A cash table's game is cast straight to the client's enumeration, so the two must keep the
    // same numbers. A tournament has just two kinds, and whatever is not Omaha goes out as
    // hold'em.
    const _e_si_no kind = !tourney                    ? static_cast<_e_si_no>(stake.game)
                          : stake.game == Game::Omaha ? _e_si_no::OM_TOURNEY
                                                      : _e_si_no::HO_TOURNEY;
    tunnel.Send(P_Option_INFO{.tour_type = table.tourney.type,
                              .si_no = kind,
                              ._enum_gameLimitTy =
                                  stake.game == Game::Omaha ? _e_game_limit::pot_limit : _e_game_limit::no_limit,
                              ._enum_gameOptionTy = static_cast<_e_game_option>(stake.variant),
                              ._long_SBlindChip = stake.smallBlind,
                              ._long_BBlindChip = stake.bigBlind,
                              ._long_AnteChip = stake.ante,
                              ._long_buyinMinChip = stake.minBuyIn,
                              ._long_buyinMaxChip = stake.maxBuyIn});
}

// A hand that has been paid is left out: nothing would come to clear it from the newcomer's screen.
void HoldemGame::SendSnapshot(Tunnel& tunnel) const {
    // Guards each use of _round below. When it is false, the seats are still sent, but without
    // cards, stakes or last moves.
    const bool running = table.GetPhase() == Table::Phase::Playing;
    P_Table_Data_INFO snapshot{
        .dealerSeatIdx = noSeat, .sblindSeatIdx = noSeat, .bblindSeatIdx = noSeat, .rTD = {._byte_seatIdx = noSeat}};
    if (running) {
        const Hand& hand = _round->hand;
        // The client lays out the board by the street's bit.
        constexpr uint32_t streets[] = {CO_STATE_SHOW,    0, 0, CO_STATE_BET_SECOND, CO_STATE_BET_THIRD,
                                        CO_STATE_BET_LAST};
        // Indexed by the number of board cards, so a showdown over 4 cards is sent as
        // CO_STATE_BET_THIRD. Sizes 1 and 2 do not occur between streets and hold 0; a board of
        // more than 5 cards would read past the end.
        snapshot.tableState = _round->state == CO_STATE_SHOW ? streets[hand.Board().size()] : _round->state;
        snapshot.dealerSeatIdx = _button;
        snapshot.sblindSeatIdx = hand.SmallBlindSeat();
        snapshot.bblindSeatIdx = hand.BigBlindSeat();
        snapshot.rBCard = {hand.Board()};
        snapshot.rPot = Pots();
        // Pots() has already counted its empty list, so the count has to be set along with the
        // zero pot.
        if (snapshot.rPot._list_curPot.empty()) { // or the client would show the open bets in the middle as well
            snapshot.rPot._list_curPot = {0};
            snapshot.rPot._byte_potCount = 1;
        }
        if (_round->prompt == Prompt::Move)
            snapshot.rTD = TurnTimer();
    }
    for (const auto& [index, seat] : table.Seats()) {
        const bool inHand = running && seat.dealtIn;
        // The states are compared as numbers, so those from CO_STATE_BET_FIRST on must stay the
        // larger ones. Before that a seat is sent with no cards at all, not with blank ones.
        const bool hasCards = inHand && seat.playing && _round->state >= CO_STATE_BET_FIRST;
        // Chips in the pot still count as the player's own while he is playing. With 1000 bought
        // in, 900 left and 100 staked, his result is 900 + 100 - 1000 = 0; once he is out of the
        // hand the stake is left off and he stands at -100.
        const Chips staked = inHand && seat.playing ? _round->hand.At(index).committed + _round->hand.At(index).bet : 0;
        snapshot.seatDataList.push_back(
            {.byte_seatIdx = uint8_t(index),
             .isParticipate = inHand && seat.playing,
             .uint_seatState = table.StateOf(seat),
             .userData = Table::UserData(seat.who, seat.chips),
             .rPCard = hasCards ? CardsFor(index, tunnel) : P_PCard{},
             .lastBtnFlags = inHand && _round->lastMoves.contains(index) ? _round->lastMoves.at(index) : 0,
             .sumBuyin_of_tableSession = seat.boughtIn,
             .winLoss_of_tableSession = seat.chips + staked - seat.boughtIn});
    }
    tunnel.Send(snapshot);
    // The prompt follows the snapshot, so that the client has a table to show it on. Viewers
    // without a seat have nothing to answer and get none.
    if (const Seat* seat = table.SeatOf(tunnel); seat && running)
        RepeatPrompt(*seat);
}

void HoldemGame::RepeatPrompt(const Seat& seat) const {
    if (IsAwaited(&seat, Prompt::Move)) {
        seat.Send(TurnPrompt());
    } else if (IsAwaited(&seat, Prompt::Proposal)) {
        seat.Send(ProposalPrompt());
    } else if (IsAwaited(&seat, Prompt::Consent)) {
        // Insurance offers, the last case below, are repeated only while more than pace::notice
        // (3.5 s) remains before the deadline.
        seat.Send(ConsentPrompt());
    } else if (HasOffer(seat) && _round->deadline - table.world.scheduler.Now() > pace::notice) {
        SendOffers(seat);
        seat.Send(WhoChoosesInsurance());
    }
}

// Rounds to the nearest second and never gives less than 1, even past the deadline: 2.4 s left
// gives 2, 2.5 s gives 3. `lessBy` counts towards a moment that much before the deadline.
uint16_t HoldemGame::SecondsLeft(Duration lessBy) const {
    const Duration left = std::max<Duration>(1s, _round->deadline - lessBy - table.world.scheduler.Now());
    return uint16_t((left + 500ms) / 1s);
}

// Hidden cards are replaced one for one by blanks, so the viewer still learns how many there are.
// A player sees his own hand through his tunnel, others see it once the seat is in `shown`.
P_PCard HoldemGame::CardsFor(int seat, const Tunnel& viewer) const {
    const Cards& hole = _round->hand.At(seat).hole;
    const bool visible = _round->shown.contains(seat) || table.SeatAt(seat)->tunnel == &viewer;
    return {visible ? hole : Cards(hole.size(), _e_card::CARD_BLANK)};
}

// Open bets are listed apart from the pots, and only for players who have one.
P_TablePot HoldemGame::Pots() const {
    const Hand& hand = _round->hand;
    P_TablePot pots{._long_totalPot = hand.TotalPot()};
    for (const Pot& pot : hand.Pots())
        pots._list_curPot.push_back(pot.chips);
    pots._byte_potCount = pots._list_curPot.size();
    for (const Player& player : hand.Players())
        if (player.bet > 0)
            pots._list_playerBetChip.push_back({uint8_t(player.seat), player.bet});
    return pots;
}

P_Time_Data HoldemGame::TurnTimer() const {
    const Seat& seat = *table.SeatAt(_round->prompted);
    // A missing tunnel means a lost link only for a real player; an opponent without one keeps the
    // ordinary timer.
    const bool disconnected = !seat.IsOpponent() && !seat.tunnel;
    return {disconnected ? _e_time::turnLockWaitTime : _e_time::turnWaitTime, SecondsLeft(), uint8_t(seat.index)};
}

P_Select_CMD HoldemGame::TurnPrompt() const {
    const Hand& hand = _round->hand;
    // There must be a player to act, since Actor() is dereferenced unchecked.
    const Player& player = *hand.Actor();
    const Offer offer = hand.Options();

    uint32_t flags = CO_BTN_FOLD;
    // Where only all-in or fold is allowed, a plain call is offered just when no raise is
    // possible. A call that takes the whole stack is shown as all-in.
    if (offer.call == 0)
        flags |= CO_BTN_CHECK;
    else if (offer.call == player.stack)
        flags |= CO_BTN_ALLIN;
    else if (!hand.Rules().allInOrFold || offer.maxRaise == 0)
        flags |= CO_BTN_CALL;
    // A stack that does not exceed the least raise can only be pushed in whole. With 500 chips,
    // 300 to call and a least raise of 600, the buttons are fold, call and all-in raise.
    if (offer.maxRaise > 0 && player.stack <= offer.minRaise)
        flags |= offer.opened ? CO_BTN_ALLIN_RAISE : CO_BTN_ALLIN;
    else if (offer.maxRaise > 0)
        flags |= offer.opened ? CO_BTN_RAISE : CO_BTN_BET;

    // The client tells a bet from a raise by whether there is a least raise.
    const Chips least = std::min(offer.minRaise, player.stack);
    // The half-pot figure halves only the part above the call: with 100 to call and a pot raise of
    // 400 it is 100 + 300 / 2 = 250. The select fields hold the call and the least raise after a
    // bet, otherwise the least bet and 0.
    return {._byte_seatIdx = uint8_t(player.seat),
            ._long_userChip = player.stack,
            ._long_betPotChip = offer.potRaise,
            ._long_halfBetPotChip = offer.call + (offer.potRaise - offer.call) / 2,
            ._rSelect = {flags, offer.opened ? offer.call : least, offer.opened ? least : 0,
                         std::max(offer.maxRaise, offer.call)},
            .calc_bet_pot_chip = offer.potRaise};
}

P_CardHand HoldemGame::NameHand(const Cards& hole, const Cards& board) {
    const MadeHand made = BestHand(hole, board);
    return {1, made.kind, made.positions};
}

void HoldemGame::Describe(QJsonObject& state) const {
    // Indexed by the value of Prompt, so the words must keep the order of its enumerators.
    constexpr const char* prompts[] = {"none", "blind", "move", "proposal", "consent", "insurance"};
    QJsonObject cards, bets, won;
    QJsonArray boards, pots;
    if (_round) {
        const Hand& hand = _round->hand;
        for (const Player& player : hand.Players()) {
            const QString key = QString::number(player.seat);
            if (!player.folded)
                cards[key] = CardsText(player.hole).remove(' ');
            if (player.bet > 0)
                bets[key] = qint64(player.bet);
        }
        for (const Pot& pot : hand.Pots())
            pots << qint64(pot.chips);
        for (const Run& run : _round->runs) {
            boards << CardsText(run.board).remove(' ');
            // Winnings are added up over the runs: 300 from the first and 200 from the second give
            // 500. A seat that wins nothing has no entry.
            for (const int seat : hand.LiveSeats())
                if (const QString key = QString::number(seat); run.Won(seat) > 0)
                    won[key] = won.value(key).toInteger() + run.Won(seat);
        }
    }
    const Prompt prompt = _round ? _round->prompt : Prompt::None;
    state["button"] = _button;
    state["prompt"] = prompts[static_cast<int>(prompt)];
    state["turn"] = prompt == Prompt::None ? -1 : _round->prompted;
    state["board"] = _round ? CardsText(_round->hand.Board()).remove(' ') : QString();
    state["total"] = qint64(_round ? _round->hand.TotalPot() : 0);
    state["cards"] = cards;
    state["bets"] = bets;
    state["pots"] = pots;
    state["boards"] = boards;
    state["won"] = won;
}

} // namespace sandbox
