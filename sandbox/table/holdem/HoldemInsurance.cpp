// Offering all-in insurance before the turn and the river, and paying it.
#include "sandbox/table/holdem/HoldemGame.h"

#include "sandbox/table/holdem/Pace.h"

namespace sandbox {

using namespace std::chrono_literals;

namespace {

// An answer during the client's notice would come before the waiting message that it is meant to close.
constexpr Duration opponentsAnswer = pace::notice + 1500ms;

} // namespace

void HoldemGame::OfferInsurance() {
    // Several seats may have offers at once, so no single seat is noted. Answers are checked
    // against the open offers instead of IsAwaited.
    Await(Prompt::Insurance, -1, pace::notice + pace::decision);
    for (const auto& [index, seat] : table.Seats())
        SendOffers(seat);
    table.Broadcast(WhoChoosesInsurance());
    Then(opponentsAnswer, &HoldemGame::InsureForOpponents);
}

// The client starts counting when its notice has ended.
void HoldemGame::SendOffers(const Seat& seat) const {
    P_AII_Propose_CMD prompt;
    prompt.timeCount = SecondsLeft(pace::notice);
    for (const InsuranceOffer& offer : _round->offers)
        if (offer.seat == seat.index)
            prompt.insurDataList.push_back(DescribeOffer(offer));
    // A seat without an offer gets no prompt; it learns from the broadcast who is choosing.
    if (!prompt.insurDataList.empty())
        seat.Send(prompt);
}

P_AII_Propose_CMD_INFO HoldemGame::WhoChoosesInsurance() const {
    P_AII_Propose_CMD_INFO choosing;
    for (const auto& [index, seat] : table.Seats())
        if (HasOffer(seat))
            choosing.selectingSeatList.push_back(int8_t(index));
    return choosing;
}

bool HoldemGame::HasOffer(const Seat& seat) const {
    return std::ranges::count(_round->offers, seat.index, &InsuranceOffer::seat) > 0;
}

P_AII_Propose_CMD::InsuranceData HoldemGame::DescribeOffer(const InsuranceOffer& offer) const {
    const Hand& hand = _round->hand;
    const std::vector<Pot> pots = hand.Pots();
    // The least that any contender for the pot has put into the hand. The search starts from the
    // total pot, which no single stake can exceed.
    const auto level = [&](int pot) {
        Chips least = hand.TotalPot();
        for (const int seat : pots[pot].seats)
            least = std::min(least, hand.At(seat).committed);
        return least;
    };
    // Gathers the cards of all live players, also those not in this pot, so that the chances do
    // not count on cards known to be in someone's hand.
    Cards shown;
    for (const Cards& hole : hand.Holes(hand.LiveSeats()))
        shown.insert(shown.end(), hole.begin(), hole.end());
    const std::map<int, int> equities = EquitiesOf(pots[offer.pot].seats, hand.Board(), shown);

    // The investment is what one player put into this pot alone. With stakes of 300, 800 and 800,
    // the main pot's level is 300 and the side pot's 800, so the side pot's investment is 500.
    P_AII_Propose_CMD::InsuranceData data{.potIdx = uint8_t(offer.pot),
                                          .potChip = offer.potChips,
                                          .maxPercentPremium = offer.maxPremium,
                                          .investmentChip =
                                              level(offer.pot) - (offer.pot > 0 ? level(offer.pot - 1) : 0),
                                          .winProb10k = uint16_t(equities.at(offer.seat)),
                                          .mandatoryPremium = offer.mandatory,
                                          .outsLoseCardList = offer.losing,
                                          .outsChopCardList = offer.splitting};
    for (const auto& [seat, outs] : offer.rivals)
        data.otherDataList.push_back({int8_t(seat), uint16_t(equities.at(seat)), uint8_t(outs)});
    return data;
}

void HoldemGame::OnInsure(Tunnel& tunnel, const P_AII_Propose_REQ& request) {
    const auto answer = [&](_e_gcs_err_t code) {
        tunnel.Send(P_AII_Propose_RES{.errCd = code, .potIdx = request.potIdx, .isBuy = request.isBuy});
    };
    const Seat* seat = table.SeatOf(tunnel);
    // Reads `seat` without a check, so it may be used only after the null test below has passed.
    const auto isOwn = [&](const InsuranceOffer& offer) {
        return offer.seat == seat->index && offer.pot == request.potIdx;
    };
    // Declining an offer that is no longer open does no harm and is answered without an error;
    // only a purchase is refused.
    if (!seat || !_round || std::ranges::none_of(_round->offers, isOwn))
        return answer(request.isBuy ? _e_gcs_err_t::invalid_table_state : _e_gcs_err_t::no_error);

    // The client has moved on to the next pot whatever the answer, so a refused purchase counts as declined.
    const InsuranceOffer& offer = *std::ranges::find_if(_round->offers, isOwn);
    // A purchase with a premium of zero is treated as declining.
    const bool buys = request.isBuy && request.premium != 0;
    const std::optional<Policy> policy =
        buys ? _round->insurance.Buy(_round->hand, offer, request.premium, request.excludeCardValList) : std::nullopt;
    // Sent before the offer is closed, so the player has the answer ahead of the broadcasts that
    // follow from it.
    answer(buys && !policy ? _e_gcs_err_t::common_invalid_parameter : _e_gcs_err_t::no_error);
    CloseOffer(offer, policy);
}

void HoldemGame::InsureForOpponents() {
    // Scheduled before the loop on purpose: closing the last offer schedules the next street in
    // the same timer, and the deadline would overwrite that if it were set afterwards.
    Then(_round->deadline + pace::grace - table.world.scheduler.Now(), &HoldemGame::DeclineOpenOffers);
    // Runs over a copy, because CloseOffer erases from the list.
    for (const InsuranceOffer& offer : std::vector(_round->offers)) {
        Seat& seat = *table.SeatAt(offer.seat);
        // Players who are still there keep their offers open until the deadline.
        if (!seat.IsOpponent() && !seat.leaving)
            continue;
        Chips premium = 0;
        // A script word such as insure:500 buys for 500, and one without a readable number gives 0
        // and declines. Unscripted opponents of low boldness pay a fortieth of the pot, 100 for a
        // pot of 4000.
        if (const std::optional<QString> word = TakeScripted(seat, {"insure"}))
            premium = word->section(':', 1).toLongLong();
        else if (seat.IsOpponent() && !table.IsArranged() && seat.boldness < 45)
            premium = offer.potChips / 40;
        CloseOffer(offer, premium > 0 ? _round->insurance.Buy(_round->hand, offer, premium, {}) : std::nullopt);
    }
}

void HoldemGame::DeclineOpenOffers() {
    // Ends because each call removes at least the offer at the front.
    while (!_round->offers.empty())
        CloseOffer(_round->offers.front(), std::nullopt);
}

// The offer is passed by value because callers hand in elements of the very list that is erased
// from here.
void HoldemGame::CloseOffer(InsuranceOffer offer, std::optional<Policy> bought) {
    Insurance& insurance = _round->insurance;
    std::erase_if(_round->offers, [&](const InsuranceOffer& open) { return open.pot == offer.pot; });
    // An offer that was not bought goes to Buy once more with a premium of zero; a policy that
    // comes back is the mandatory one, and is logged and announced as such.
    const std::optional<Policy> forced = bought ? std::nullopt : insurance.Buy(_round->hand, offer, 0, {});
    if (bought || forced)
        _round->log.Insured(bought ? *bought : *forced, offer.mandatory);

    const auto pot = uint8_t(offer.pot);
    // Read after the purchase, so the total includes the premium just taken on.
    const Chips total = insurance.PremiumsOn(pot);
    table.Broadcast(P_AII_Propose_INFO{.seatIdx = int8_t(offer.seat),
                                       .potIdx = pot,
                                       .isBuy = bought.has_value(),
                                       .premium = bought ? bought->premium : 0,
                                       .totalPremium = total,
                                       .isCompletionSelect = _round->offers.empty()});
    if (forced)
        table.Broadcast(P_AII_Mandatory_INFO{.mandatoryDataList = {{pot, int8_t(offer.seat), forced->premium, total}}});
    // The last answer, from whichever side it comes, ends the wait early and replaces the deadline
    // with the next street.
    if (_round->offers.empty()) {
        _round->prompt = Prompt::None;
        Then(pace::suspense, &HoldemGame::DealRunOutStreet);
    }
}

// The client shows a payout at once, so it is sent only when the card has been seen.
void HoldemGame::PayInsurance() {
    Hand& hand = _round->hand;
    P_AII_Payout_INFO payouts{.isTurnCard = hand.Board().size() == 4};
    for (const Policy& policy : _round->insurance.Resolve(hand)) {
        // The full payout and the premium kept from it are booked as two opposite transfers, so
        // each appears under its own reason.
        table.Book(Party::House("insurance"), table.SeatParty(policy.seat), policy.Payout(), "an insurance payout");
        table.Book(table.SeatParty(policy.seat), Party::House("insurance"), policy.taken, "the premium of a payout");
        payouts.payoutDataList.push_back(
            {uint8_t(policy.pot), int8_t(policy.seat), policy.Payout(), hand.At(policy.seat).stack});
    }
    // The usual way on when no policy pays, and also for tables without insurance.
    if (payouts.payoutDataList.empty())
        return Then(pace::suspense, &HoldemGame::RunOut);

    SyncStacks();
    table.Broadcast(payouts);
    // A payout clears every premium from the felt, also those that are still owed.
    P_AII_Premium_INFO owed;
    // Pots on which no premium is owed are left out, and if there are none at all, no message is
    // sent.
    for (int pot = 0; pot < std::ssize(hand.Pots()); ++pot)
        if (const Chips total = _round->insurance.PremiumsOn(pot))
            owed.premiumDataList.push_back({uint8_t(pot), total});
    if (!owed.premiumDataList.empty())
        table.Broadcast(owed);
    // Back to RunOut, which makes new offers for the larger board or, with five cards out, settles
    // the hand.
    Then(pace::result, &HoldemGame::RunOut);
}

} // namespace sandbox
