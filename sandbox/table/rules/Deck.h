#pragma once

#include "sandbox/core/Random.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace sandbox {

using Cards = std::vector<uint16_t>;

// "As Kd", with or without the blanks. Nothing when a token is not a card.
std::optional<Cards> ParseCards(QString text);
// "As Kd"; a hidden card is "b".
QString CardsText(const Cards& cards);

class Deck {
public:
    // A shuffled deck without the cards that the caller has set aside.
    explicit Deck(Random& random, const Cards& setAside = {});
    uint16_t Draw();
    size_t Size() const { return _cards.size(); }

private:
    Cards _cards;
};

} // namespace sandbox
