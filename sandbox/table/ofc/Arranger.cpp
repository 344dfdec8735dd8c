#include "sandbox/table/ofc/Arranger.h"

#include "poker/Subsets.h"

#include <algorithm>
#include <bit>

namespace sandbox::ofc {

using namespace OFCRules;

namespace {

// Worth is in hundredths of a point.
constexpr int foulWorth = -400;
constexpr int fantasyLandWorth = 600;

// Roughly what a row earns: its royalty, and more the likelier it is to win.
int Worth(int row, const RowValue& value) {
    const int classRank = std::bit_width(uint32_t{value.hand} / CX_PKHAND_ONEPAIR);
    return 100 * Royalty(row, value.hand, value.topNumber) + 60 * classRank + 4 * value.topNumber;
}

int Worth(const BoardValue& rows, bool isInFantasyLand) {
    if (IsFoul(rows))
        return foulWorth;
    return Worth(0, rows[0]) + Worth(1, rows[1]) + Worth(2, rows[2]) +
           (FantasyLandCards(rows, isInFantasyLand, false) > 0 ? fantasyLandWorth : 0);
}

// Every way to put all the cards into rows; the order within a row does not matter.
void AddPlacements(const Board& board, std::span<const uint16_t> cards, std::vector<Board>& placements) {
    if (cards.empty())
        return placements.push_back(board);
    for (int row = 0; row < kRowCount; ++row) {
        const auto slots = Row(board, row);
        const auto free = std::ranges::find(slots, kEmpty);
        if (free == slots.end())
            continue;
        Board next = board;
        next[FirstSlot(row) + (free - slots.begin())] = cards.front();
        AddPlacements(next, cards.subspan(1), placements);
    }
}

Board Filled(Board board, const Cards& cards) {
    auto next = cards.begin();
    for (uint16_t& slot : board)
        if (slot == kEmpty)
            slot = *next++;
    return board;
}

struct Candidate {
    Board board;
    int worth = 0; // summed over the futures so far
};

// Taking the best of a few orders of the coming cards stands in for the choices that the later streets will offer.
void PlayOut(std::vector<Candidate>& candidates, Cards coming, Random& random) {
    constexpr int ordersTried = 8;
    std::vector<int> best(candidates.size(), foulWorth);
    for (int order = 0; order < ordersTried; ++order) {
        random.Shuffle(coming);
        for (size_t i = 0; i < candidates.size(); ++i)
            best[i] = std::max(best[i], Worth(Evaluate(Filled(candidates[i].board, coming)), false));
    }
    for (size_t i = 0; i < candidates.size(); ++i)
        candidates[i].worth += best[i];
}

struct Group {
    Cards cards;
    uint64_t mask = 0;
    RowValue value;
};

// Strongest first.
std::vector<Group> Groups(const Cards& deal, size_t size) {
    std::vector<Group> groups;
    ForEachSubset(deal, size, [&](const Cards& cards) {
        groups.push_back({cards, 0, Evaluate(cards)});
        for (const uint16_t card : cards)
            groups.back().mask |= uint64_t{1} << card;
    });
    std::ranges::stable_sort(groups, std::greater(), [](const Group& group) { return group.value.strength; });
    return groups;
}

} // namespace

// Each round plays the placements out against more futures and keeps the best quarter, so that the effort goes to
// telling the good ones apart.
Board ArrangeStreet(const Board& board, const Cards& deal, Cards unseen, Random& random) {
    const int placed = CardsToPlace(std::ssize(deal), false);
    const auto missing = std::ranges::count(board, kEmpty) - placed;
    std::vector<Board> placements;
    ForEachSubset(deal, placed, [&](const Cards& kept) { AddPlacements(board, kept, placements); });
    std::vector<Candidate> candidates;
    // Random futures undervalue a free slot: left to them, the first street often gives the top row away.
    const bool opening = std::ranges::count(board, kEmpty) == std::ssize(board);
    for (const Board& placement : placements)
        if (!opening || placement[RowSize(0) - 1] == kEmpty)
            candidates.push_back({placement});

    for (int futures = missing == 0 ? 1 : 8; candidates.size() > 1; futures *= 2) {
        for (int future = 0; future < futures; ++future) {
            random.Shuffle(unseen);
            PlayOut(candidates, {unseen.begin(), unseen.begin() + missing}, random);
        }
        std::ranges::stable_sort(candidates, std::greater(), &Candidate::worth);
        candidates.resize((candidates.size() + 3) / 4);
    }
    return candidates.front().board;
}

// Tries the strongest bottom rows, each with the strongest middle rows that it allows and the best top row left.
Board ArrangeFantasyLand(const Cards& deal) {
    constexpr int bottomsTried = 120, middlesTried = 40;
    const std::vector<Group> fives = Groups(deal, RowSize(2));
    const std::vector<Group> threes = Groups(deal, RowSize(0));
    Board best = ToBoard();
    int bestWorth = foulWorth;
    for (auto bottom = fives.begin(); bottom != fives.begin() + bottomsTried; ++bottom) {
        int tried = 0;
        for (auto middle = bottom + 1; middle != fives.end() && tried < middlesTried; ++middle) {
            if (middle->mask & bottom->mask)
                continue;
            ++tried;
            const auto top = std::ranges::find_if(threes, [&](const Group& three) {
                return !(three.mask & (middle->mask | bottom->mask)) && three.value.strength <= middle->value.strength;
            });
            const int worth = top == threes.end() ? foulWorth : Worth({top->value, middle->value, bottom->value}, true);
            if (worth <= bestWorth)
                continue;
            bestWorth = worth;
            std::ranges::copy(top->cards, best.begin());
            std::ranges::copy(middle->cards, best.begin() + FirstSlot(1));
            std::ranges::copy(bottom->cards, best.begin() + FirstSlot(2));
        }
    }
    return best;
}

} // namespace sandbox::ofc
