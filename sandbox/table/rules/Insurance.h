// All-in insurance for one hand. Once betting is closed, the sole leader of a pot may insure it against the next
// card. The premium is due whether the policy pays out or not: if an insured out comes, the house pays premium x odds
// and takes the premium from it at once; if not, it takes the premium when the hand is settled.
#pragma once

#include "sandbox/table/rules/Hand.h"

namespace sandbox {

struct InsuranceOffer {
    int pot = 0;
    int seat = 0;
    Chips potChips = 0;
    Chips maxPremium = 0;
    Chips mandatory = 0;       // river cover that wins back a premium lost on the turn, and its own
    Cards losing, splitting;   // the outs
    std::map<int, int> rivals; // the pot's other seats, each with its number of outs
};

struct Policy {
    int pot = 0;
    int seat = 0;
    Chips premium = 0;
    Cards outs;
    int oddsTenths = 0;
    bool hit = false;
    Chips taken = 0; // of the premium, once it is collected

    Chips Payout() const { return premium * oddsTenths / 10; }
};

class Insurance {
public:
    static int OddsTenths(bool omaha, size_t outs);

    // Empty except on the flop and the turn.
    std::vector<InsuranceOffer> Offers(const Hand& hand) const;
    // Nothing when the premium is out of range or no out is left insured. The mandatory premium is the least.
    std::optional<Policy> Buy(const Hand& hand, const InsuranceOffer& offer, Chips premium, const Cards& excluded);
    // Call after dealing a card: pays and returns the policies that it hit, less their premiums.
    std::vector<Policy> Resolve(Hand& hand);
    // Call after settling: takes the premiums still due, as far as the stacks reach, and answers them by seat.
    std::map<int, Chips> Collect(Hand& hand);

    Chips PremiumsOn(int pot) const;
    Chips PaidBy(int seat) const { return _paid.contains(seat) ? _paid.at(seat) : 0; }
    Chips PaidTo(int seat) const;
    // Premiums taken less payouts made.
    Chips HouseResult() const;
    bool Covers(int seat) const { return std::ranges::count(_closed, seat, &Policy::seat) > 0; }

private:
    Chips Take(Hand& hand, Policy& policy);

    std::vector<Policy> _open, _closed;
    std::map<int, Chips> _paid;
};

} // namespace sandbox
