/*
 * Sells cover to the leader of a pot and settles it against the stacks in the hand. Offers() finds
 * the leader and the outs, and Buy() turns an offer into a policy in `_open`. Resolve() moves the
 * open policies to `_closed` once the next card is on the board and pays those it hit; Collect()
 * charges the missed ones after the hand is settled. Both charge through Take(), which records the
 * amounts in `_paid`.
 */
#include "sandbox/table/rules/Insurance.h"

namespace sandbox {
namespace {

// With more outs than this the leader is no favourite, and is offered nothing.
constexpr size_t mostOuts = 22;

void FindOuts(InsuranceOffer& offer, const Hand& hand, const Pot& pot) {
    const std::vector<Cards> holes = hand.Holes(pot.seats);
    // Every rival gets an entry, so one without outs shows up with 0.
    for (const int seat : pot.seats)
        if (seat != offer.seat)
            offer.rivals[seat] = 0;
    // Only live hands count as seen, so the cards of folded players can still be outs.
    for (const uint16_t card : UnseenCards(hand.Holes(hand.LiveSeats()), hand.Board())) {
        Cards board = hand.Board();
        board.push_back(card);
        bool holds = false, caught = false;
        for (const int winner : Winners(holes, board)) {
            if (pot.seats[winner] == offer.seat) {
                holds = true;
            } else {
                caught = true;
                ++offer.rivals[pot.seats[winner]];
            }
        }
        // A card that leaves the leader as sole winner is no out and goes in neither list.
        if (caught)
            (holds ? offer.splitting : offer.losing).push_back(card);
    }
}

} // namespace

int Insurance::OddsTenths(bool omaha, size_t outs) {
    constexpr int holdemOdds[] = {310, 160, 110, 80, 60, 50, 40, 35, 30, 25, 23, 20, 18, 16, 14, 12, 10, 8, 6};
    constexpr int omahaOdds[] = {240, 120, 80, 60, 45, 40, 32, 27, 23, 20, 17, 15, 13, 12, 11, 10, 8, 7, 6};
    // Odds are in tenths, so 310 pays 31 times the premium. Counts outside the table get 5, half
    // the premium, and the result is never 0, which Buy() relies on when it divides.
    if (outs < 1 || outs > std::size(holdemOdds))
        return 5;
    return (omaha ? omahaOdds : holdemOdds)[outs - 1];
}

std::vector<InsuranceOffer> Insurance::Offers(const Hand& hand) const {
    std::vector<InsuranceOffer> offers;
    if (hand.Board().size() != 3 && hand.Board().size() != 4)
        return offers;
    const std::vector<Pot> pots = hand.Pots();
    for (int index = 0; index < std::ssize(pots); ++index) {
        const Pot& pot = pots[index];
        const std::vector<int> leaders = Winners(hand.Holes(pot.seats), hand.Board());
        // A tie for the lead leaves nobody to insure.
        if (leaders.size() != 1)
            continue;
        InsuranceOffer offer{.pot = index, .seat = pot.seats[leaders.front()], .potChips = pot.chips};
        FindOuts(offer, hand, pot);
        const size_t outs = offer.losing.size() + offer.splitting.size();
        if (outs == 0 || outs > mostOuts)
            continue;
        // A pot of 1000 allows a premium of up to 250 on the flop and 500 on the turn.
        offer.maxPremium = pot.chips / (hand.Board().size() == 3 ? 4 : 2);
        // The mandatory premium below is rounded up. For 100 lost at odds of 40 it is (1000 + 29)
        // / 30 = 34, which wins 136 - 34 = 102, where 33 would win only 99. Odds of 10 or less can
        // win nothing back, so the maximum is asked instead.
        const int odds = OddsTenths(hand.Rules().omaha, outs);
        // The cover pays back what was lost and its own premium, which is due as well: P x odds - P >= lost.
        for (const Policy& earlier : _closed)
            if (earlier.pot == index && earlier.seat == offer.seat && !earlier.hit)
                offer.mandatory = odds <= 10
                                      ? offer.maxPremium
                                      : std::min(offer.maxPremium, (earlier.premium * 10 + odds - 11) / (odds - 10));
        offers.push_back(std::move(offer));
    }
    return offers;
}

std::optional<Policy> Insurance::Buy(const Hand& hand, const InsuranceOffer& offer, Chips premium,
                                     const Cards& excluded) {
    Policy policy{.pot = offer.pot, .seat = offer.seat, .premium = std::max(premium, offer.mandatory)};
    for (const Cards* outs : {&offer.losing, &offer.splitting})
        for (const uint16_t card : *outs)
            if (std::ranges::count(excluded, card) == 0)
                policy.outs.push_back(card);
    // The odds are looked up again because leaving out some cards makes the rest pay more.
    policy.oddsTenths = OddsTenths(hand.Rules().omaha, policy.outs.size());
    // The payout is held to the pot: for 1000 chips at odds of 80 the premium stops at 125. A
    // higher mandatory premium overrides this cap.
    const Chips most = std::max(offer.mandatory, std::min(offer.maxPremium, offer.potChips * 10 / policy.oddsTenths));
    if (policy.outs.empty() || policy.premium <= 0 || policy.premium > most)
        return std::nullopt;
    _open.push_back(policy);
    return policy;
}

std::vector<Policy> Insurance::Resolve(Hand& hand) {
    std::vector<Policy> hits;
    // Emptying `_open` first means that a policy meets just one card.
    for (Policy& policy : std::exchange(_open, {})) {
        policy.hit = std::ranges::count(policy.outs, hand.Board().back()) > 0;
        if (policy.hit) {
            // The payout goes first because an all-in leader may have no stack to take the premium
            // from. A premium of 100 at odds of 80 adds 800, then takes 100.
            hand.Adjust(policy.seat, policy.Payout());
            Take(hand, policy);
            hits.push_back(policy);
        }
        _closed.push_back(policy);
    }
    return hits;
}

std::map<int, Chips> Insurance::Collect(Hand& hand) {
    std::map<int, Chips> taken;
    for (Policy& policy : _closed)
        if (!policy.hit)
            taken[policy.seat] += Take(hand, policy);
    return taken;
}

Chips Insurance::Take(Hand& hand, Policy& policy) {
    // What the stack cannot cover is dropped: `taken` and `_paid` hold the real amount, `premium`
    // the agreed one.
    policy.taken = std::min(policy.premium, hand.At(policy.seat).stack);
    hand.Adjust(policy.seat, -policy.taken);
    _paid[policy.seat] += policy.taken;
    return policy.taken;
}

Chips Insurance::PremiumsOn(int pot) const {
    Chips total = 0;
    for (const auto* policies : {&_open, &_closed})
        for (const Policy& policy : *policies)
            total += policy.pot == pot && !policy.hit ? policy.premium : 0;
    return total;
}

Chips Insurance::PaidTo(int seat) const {
    Chips total = 0;
    // Gross payouts; the premiums for them are found in PaidBy().
    for (const Policy& policy : _closed)
        total += policy.seat == seat && policy.hit ? policy.Payout() : 0;
    return total;
}

Chips Insurance::HouseResult() const {
    Chips result = 0;
    // Walking `_paid` reaches every payout, since Resolve() calls Take() right after each one.
    for (const auto& [seat, paid] : _paid)
        result += paid - PaidTo(seat);
    return result;
}

} // namespace sandbox
