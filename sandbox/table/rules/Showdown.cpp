/*
 * Ranks hands and turns the ranking into winners and equities. ForEachWay() feeds each legal
 * combination of cards to the evaluator, and BestStrength() and BestHand() keep the strongest, the
 * latter with its cards as well. Winners() compares strengths on one board, and Equities() repeats
 * that over the boards from RunOuts(). Nothing is kept between calls.
 */
#include "sandbox/table/rules/Showdown.h"

#include <numeric>

namespace sandbox {
namespace {

// Calls visit(poker, places) for every legal way to play the hole cards; `places` maps the evaluated cards back.
template <class Visit>
void ForEachWay(const Cards& hole, const Cards& board, Visit visit) {
    const int holeCount = static_cast<int>(hole.size());
    const int count = holeCount + static_cast<int>(board.size());
    // Room for four hole cards and a full board. The hole cards go first, which fixes the meaning
    // of the positions in MadeHand.
    uint16_t all[9];
    std::ranges::copy(board, std::ranges::copy(hole, all).out);
    CXPoker poker;
    // Any five cards may play here, so the evaluator gets all of them in one go and the places map
    // to themselves.
    if (holeCount == 2) {
        constexpr int places[] = {0, 1, 2, 3, 4, 5, 6};
        poker.PokerHand(all, count);
        visit(poker, places);
        return;
    }
    // Two hole cards with three from the board: 6 ways on the flop, 24 on the turn and 60 on the
    // river. With fewer than three board cards `visit` is not called at all.
    for (int a = 0; a < holeCount; ++a)
        for (int b = a + 1; b < holeCount; ++b)
            for (int c = holeCount; c < count; ++c)
                for (int d = c + 1; d < count; ++d)
                    for (int e = d + 1; e < count; ++e) {
                        const int places[] = {a, b, c, d, e};
                        const uint16_t five[] = {all[a], all[b], all[c], all[d], all[e]};
                        poker.PokerHand(five, 5);
                        visit(poker, places);
                    }
}

uint32_t BestStrength(const Cards& hole, const Cards& board) {
    uint32_t best = 0;
    ForEachWay(hole, board, [&](const CXPoker& poker, const int*) {
        // Skips Strength() for a class below the best so far. This relies on Strength() keeping
        // the class from bit 20 upwards; equal classes must still be compared in full.
        if (static_cast<uint32_t>(poker.GetCardHi().pkHand) >= best >> 20)
            best = std::max(best, poker.Strength());
    });
    return best;
}

std::vector<Cards> RunOuts(Cards unseen, const Cards& board, int samples) {
    std::vector<Cards> boards;
    const auto add = [&](std::initializer_list<uint16_t> cards) {
        Cards& full = boards.emplace_back(board);
        full.insert(full.end(), cards);
    };
    const int count = static_cast<int>(unseen.size());
    if (board.size() == 5) {
        add({});
    } else if (board.size() == 4) {
        for (const uint16_t river : unseen)
            add({river});
    } else if (board.size() == 3) {
        // Turn and river in either order make the same final board, so each pair is taken once: 45
        // unseen cards give 990 boards.
        for (int turn = 0; turn < count; ++turn)
            for (int river = turn + 1; river < count; ++river)
                add({unseen[turn], unseen[river]});
    } else {
        // Five cards are added to the board here, so it has to be empty. The generator is built
        // anew with the same argument, so no state carries over between calls.
        Random random(1);
        for (int sample = 0; sample < samples; ++sample) {
            // Shuffles only the five places that are used. The swaps keep every card in the list,
            // so the next sample can start from the order this one left.
            for (int i = 0; i < 5; ++i)
                std::swap(unseen[i], unseen[random.Between(i, count - 1)]);
            add({unseen[0], unseen[1], unseen[2], unseen[3], unseen[4]});
        }
    }
    return boards;
}

} // namespace

MadeHand BestHand(const Cards& hole, const Cards& board) {
    MadeHand best;
    ForEachWay(hole, board, [&](const CXPoker& poker, const int* places) {
        // Among equal ways the first one found stays.
        if (poker.Strength() <= best.strength)
            return;
        const IXS_POKER_CARD& result = poker.GetCardHi();
        // The assignment also empties the cards and positions of the weaker hand.
        best = {poker.Strength(), result.pkHand};
        // Before the flop there are fewer than five cards to copy.
        for (int i = 0; i < std::min(5, poker.GetCount()); ++i) {
            best.cards.push_back(result.cCardArrange[i]);
            // Goes from the place among the evaluated cards to the place among hole cards and
            // board.
            best.positions.push_back(places[result.cCardOrgPos[i]]);
        }
    });
    return best;
}

std::vector<int> Winners(const std::vector<Cards>& holes, const Cards& board) {
    std::vector<int> winners;
    uint32_t best = 0;
    for (int i = 0; i < std::ssize(holes); ++i) {
        const uint32_t strength = BestStrength(holes[i], board);
        // Strengths of 5, 9 and 9 first give {0}, then {1}, then {1, 2}.
        if (strength > best)
            winners.clear();
        if (strength >= best) {
            best = strength;
            winners.push_back(i);
        }
    }
    return winners;
}

std::vector<int> Equities(const std::vector<Cards>& holes, const Cards& board, const Cards& dead) {
    constexpr int64_t wholePot = 2520;                           // divides among any number of winners up to nine
    const int samples = holes.front().size() == 2 ? 10000 : 800; // an Omaha hand costs sixty evaluations
    const std::vector<Cards> boards = RunOuts(UnseenCards(holes, board, dead), board, samples);
    std::vector<int64_t> shares(holes.size());
    for (const Cards& full : boards) {
        const std::vector<int> winners = Winners(holes, full);
        // A three-way split adds 840 to each winner, so no fraction is lost.
        for (const int winner : winners)
            shares[winner] += wholePot / std::ssize(winners);
    }
    // Adding half the total rounds to the nearest figure. Three equal hands get 3333 each, and the
    // first of them then receives the missing 1.
    const int64_t total = wholePot * std::ssize(boards);
    std::vector<int> equities;
    for (const int64_t share : shares)
        equities.push_back(static_cast<int>((share * 10000 + total / 2) / total));
    // The favourite takes what rounding has left over, so that the figures on screen add up.
    *std::ranges::max_element(equities) += 10000 - std::reduce(equities.begin(), equities.end());
    return equities;
}

Cards UnseenCards(const std::vector<Cards>& holes, const Cards& board, const Cards& dead) {
    // A set, so a card named in more than one list does no harm.
    std::set<uint16_t> seen(board.begin(), board.end());
    seen.insert(dead.begin(), dead.end());
    for (const Cards& hole : holes)
        seen.insert(hole.begin(), hole.end());
    Cards unseen;
    for (uint16_t card = 0; card < _e_card::CARD_DECK_TOTAL; ++card)
        if (!seen.contains(card))
            unseen.push_back(card);
    return unseen;
}

} // namespace sandbox
