#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Calls visit(chosen) for every choice of `count` of the cards, each in the cards' own order, earliest first.
template <class Visit>
void ForEachSubset(std::span<const uint16_t> cards, size_t count, Visit visit) {
    std::vector<uint16_t> chosen;
    const auto extend = [&](const auto& self, size_t from) -> void {
        if (chosen.size() == count)
            return visit(static_cast<const std::vector<uint16_t>&>(chosen));
        for (size_t i = from; i + count <= cards.size() + chosen.size(); ++i) {
            chosen.push_back(cards[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    extend(extend, 0);
}
