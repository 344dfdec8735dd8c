/*
 * Converts cards to and from text and deals from a shuffled deck that leaves out cards already
 * assigned.
 */
#include "sandbox/table/rules/Deck.h"

#include "poker/Card.h"

namespace sandbox {

std::optional<Cards> ParseCards(QString text) {
    text.remove(' ');
    Cards cards;
    // Two characters make a card. One unreadable pair rejects the whole text, while empty text
    // gives an empty list.
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const Card card(text.mid(i, 2));
        if (card.IsBack())
            return std::nullopt;
        cards.push_back(card.Value());
    }
    return cards;
}

QString CardsText(const Cards& cards) {
    QStringList tokens;
    for (const uint16_t card : cards)
        tokens << (card < _e_card::CARD_DECK_TOTAL ? Card::FromValue(card).ToString() : "b");
    return tokens.join(' ');
}

Deck::Deck(Random& random, const Cards& setAside) {
    for (uint16_t card = 0; card < _e_card::CARD_DECK_TOTAL; ++card)
        if (std::ranges::find(setAside, card) == setAside.end())
            _cards.push_back(card);
    // A Fisher-Yates shuffle: each step settles position i from the cards not yet settled.
    for (int i = static_cast<int>(_cards.size()) - 1; i > 0; --i)
        std::swap(_cards[i], _cards[random.Between(0, i)]);
}

uint16_t Deck::Draw() {
    // Callers must not draw more cards than remain.
    Q_ASSERT(!_cards.empty());
    const uint16_t card = _cards.back();
    _cards.pop_back();
    return card;
}

} // namespace sandbox
