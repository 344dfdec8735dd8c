#pragma once

// Fills the fixed card views of a popup or a row. Every view is set, since a row may have shown another hand before.
// A value that is no card shows the back.

#include "table/core/cards/CardBase.h"

#include <span>

using CardSlots = std::vector<Weak<CardBase>>;

enum class SpareSlots { Hidden, Backs };

void ShowCards(const CardSlots& views, std::span<const uint16_t> cards, SpareSlots spare = SpareSlots::Hidden);
// Two cards take the outer two of the four views. Any count but two or four shows none.
void ShowHoleCards(const CardSlots& views, std::span<const uint16_t> cards);
// Two cards take the middle two of the four views, and the outer two are left as they are; four fill them all.
void ShowMiddleHoleCards(const CardSlots& views, std::span<const uint16_t> cards);

std::vector<uint16_t> CardValues(const std::vector<Card>& cards);
