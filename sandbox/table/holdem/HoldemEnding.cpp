// From the last bet to the result.
#include "sandbox/table/holdem/HoldemGame.h"

#include "sandbox/table/holdem/Pace.h"

namespace sandbox {

// Equities answers by position, so its results are matched to `seats` by index; the hole cards
// therefore have to come in the same order as `seats`.
std::map<int, int> HoldemGame::EquitiesOf(const std::vector<int>& seats, const Cards& board, const Cards& dead) const {
    const std::vector<int> equities = Equities(_round->hand.Holes(seats), board, dead);
    std::map<int, int> bySeat;
    for (size_t i = 0; i < seats.size(); ++i)
        bySeat[seats[i]] = equities[i];
    return bySeat;
}

// Shows the cards of all live seats and then picks the way on: a full board goes straight to
// PayOnce, two players who may run it more than once are asked first, and the rest go to RunOut.
void HoldemGame::OpenCards() {
    const Hand& hand = _round->hand;
    const std::vector<int> live = hand.LiveSeats();
    const bool cardsToCome = hand.Board().size() < 5;
    const std::map<int, int> equities = EquitiesOf(live, hand.Board());
    SetState(CO_STATE_SHOW);
    for (const int seat : live) {
        // PayOnce and the hand log later read this set to tell which cards are public.
        _round->shown.insert(seat);
        table.Broadcast(P_PCard_Show_INFO{.seatIdx = uint8_t(seat),
                                          .pcard = {hand.At(seat).hole},
                                          .isValidWinProb = cardsToCome,
                                          .winProb10k = uint16_t(cardsToCome ? equities.at(seat) : 0)});
    }

    // The pause grows with the number of hands to turn over: three live seats wait for
    // beforeShowdown plus three times openCards.
    const Duration opening = pace::beforeShowdown + pace::openCards * std::ssize(live);
    if (!cardsToCome)
        Then(opening, &HoldemGame::PayOnce);
    else if (table.stake.runItMultiple && live.size() == 2 && hand.MostRuns() > 1)
        Then(opening + pace::suspense, &HoldemGame::AskProposal);
    else
        Then(opening + pace::suspense, &HoldemGame::RunOut);
}

// One street of a board that nobody can bet on.
void HoldemGame::RunOut() {
    if (_round->hand.Board().size() == 5)
        return PayOnce();
    // RunOut comes back here after each street, by way of DealRunOutStreet and PayInsurance, so
    // the offers are worked out anew for each board until it has five cards.
    if (table.stake.insurance)
        _round->offers = _round->insurance.Offers(_round->hand);
    if (_round->offers.empty())
        DealRunOutStreet();
    else
        OfferInsurance();
}

void HoldemGame::DealRunOutStreet() {
    DealStreet();
    P_Win_Prob_INFO chances;
    for (const auto& [seat, equity] : EquitiesOf(_round->hand.LiveSeats(), _round->hand.Board()))
        chances.seatDataList.push_back({uint8_t(seat), uint16_t(equity)});
    table.Broadcast(chances);
    // PayInsurance is the next step even at a stake without insurance; when no policy pays out it
    // simply leads back to RunOut.
    Then(pace::street, &HoldemGame::PayInsurance);
}

void HoldemGame::Settle(int runs) {
    Hand& hand = _round->hand;
    // Copied before the hand is settled, so that the log gets the stakes as they were while the
    // pots were still full.
    std::map<int, Chips> staked;
    for (const Player& player : hand.Players())
        staked[player.seat] = player.committed;
    _round->runs = hand.Settle(runs);
    for (const auto& [seat, premiums] : _round->insurance.Collect(hand))
        table.Book(table.SeatParty(seat), Party::House("insurance"), premiums, "an insurance premium");
    _round->log.Settled(hand, _round->runs, staked, _round->shown, _round->insurance);
    // Comes last, so that the seats take over the stacks as they stand after both the pots and the
    // premiums.
    SyncStacks();
}

void HoldemGame::PayOnce() {
    Settle(1);
    const Hand& hand = _round->hand;
    const Run& run = _round->runs.front();

    P_Result_INFO result{.potCount = uint8_t(run.pots.size())};
    for (const Player& player : hand.Players()) {
        const Seat* seat = table.SeatAt(player.seat);
        if (!seat || !seat->dealtIn)
            continue;
        // The result goes to the whole table, so a hand is named only if its cards were shown;
        // otherwise an empty P_CardHand is sent.
        const bool shown = _round->shown.contains(player.seat);
        result.resultList.push_back({uint8_t(player.seat), run.Won(player.seat), player.stack,
                                     shown ? NameHand(player.hole, run.board) : P_CardHand{}, player.folded});
        // Offers the choice to show to those whose cards stayed hidden and who either never folded
        // or folded with five cards on the board. Someone who folded on the flop is not asked.
        if (!shown && (!player.folded || _round->foldedOnRiver.contains(player.seat)))
            seat->Send(P_Show_PCard_Open_CMD{});
    }
    Duration playback = pace::result;
    for (const Pot& pot : run.pots) {
        auto& paid = result.potReturnList.emplace_back(P_Result_INFO::POT_RETURN{pot.chips});
        for (const Share& share : pot.shares)
            paid.returnChipList.push_back({int8_t(share.seat), share.chips});
        // Each share adds its own time: a main pot split between two seats and a side pot with one
        // winner add three times potShare.
        playback += pace::potShare * std::ssize(pot.shares);
    }
    table.Broadcast(result);
    if (hand.Board().size() == 3 || hand.Board().size() == 4) // the client can show no more than two such cards
        table.Broadcast(P_Show_Rabbit_Card_INFO{.cardList = hand.Rabbit()});
    Finish(playback);
}

void HoldemGame::Finish(Duration playback) {
    _step.Cancel();
    SetState(CO_STATE_END);
    // The log is captured by value, so the function can still be called when the next hand has
    // replaced the round.
    table.FinishHand([log = _round->log](int64_t reader) { return log.For(reader); }, playback);
}

void HoldemGame::OnShowCards(Tunnel& tunnel, const P_Show_PCard_Open_REQ& request) {
    const auto answer = [&](_e_gcs_err_t code) { tunnel.Send(P_Show_PCard_Open_RES{._enum_errCd = code}); };
    const Seat* seat = table.SeatOf(tunnel);
    // The round outlives the hand, which is why its cards can still be looked up while the result
    // is showing. The dealtIn test keeps a newcomer in a vacated seat from reaching the cards of
    // the player before.
    if (!seat || !seat->dealtIn || table.GetPhase() != Table::Phase::ShowingResult)
        return answer(_e_gcs_err_t::invalid_table_state);
    const Cards& hole = _round->hand.At(seat->index).hole;
    const Cards& cards = request._openCardValList;
    const auto isHeld = [&](uint16_t card) { return std::ranges::count(hole, card) > 0; };
    // A player may show some of the cards or all of them; an empty list, more cards than were
    // dealt, or a card that is not held is refused.
    if (cards.empty() || cards.size() > hole.size() || !std::ranges::all_of(cards, isHeld))
        return answer(_e_gcs_err_t::cant_find_card_in_pcard);
    answer(_e_gcs_err_t::no_error);
    table.Broadcast(P_Show_PCard_Open_INFO{._byte_seatIdx = uint8_t(seat->index), ._rPCard = {cards}});
}

} // namespace sandbox
