/*
 * Fills a row of card views from a list of values; the two hole card functions pick the views for
 * a short hand and leave the drawing to ShowCards.
 */
#include "table/core/cards/CardSlots.h"

namespace {

void ShowCard(CardBase& view, uint16_t value) {
    if (value < _e_card::CARD_DECK_TOTAL)
        return view.DisplayCard(value);
    view.SetCard(CardBase::Number::Back, CardBase::Suit::Back, CardBase::Face::Back);
    // An earlier Reset may have hidden the view.
    view.Show(true);
}

} // namespace

void ShowCards(const CardSlots& views, std::span<const uint16_t> cards, SpareSlots spare) {
    for (size_t i = 0; i < views.size(); ++i) {
        if (i < cards.size())
            ShowCard(*views[i], cards[i]);
        else if (spare == SpareSlots::Backs)
            ShowCard(*views[i], _e_card::CARD_BLANK);
        else
            views[i]->Reset();
    }
}

void ShowHoleCards(const CardSlots& views, std::span<const uint16_t> cards) {
    // A count that doesn't match becomes an empty list, which clears the row. This has to come
    // before the two outer cards are shown, or it would hide them again.
    ShowCards(views, cards.size() == views.size() ? cards : cards.first(0));
    if (cards.size() == 2 && !views.empty()) {
        ShowCard(*views.front(), cards.front());
        ShowCard(*views.back(), cards.back());
    }
}

void ShowMiddleHoleCards(const CardSlots& views, std::span<const uint16_t> cards) {
    if (cards.size() == 2 && views.size() == 4)
        return ShowCards({views[1], views[2]}, cards);
    ShowCards(views, cards);
}

std::vector<uint16_t> CardValues(const std::vector<Card>& cards) {
    std::vector<uint16_t> values;
    for (const Card& card : cards)
        values.push_back(card.Value());
    return values;
}
