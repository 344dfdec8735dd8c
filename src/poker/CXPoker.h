// Classifies one to seven cards and arranges them: the cards that make the class first, then the rest from high to
// low. The first five arranged cards are therefore the best hand. Hidden cards must not be passed in.
#pragma once

#include "poker/Card.h"
#include "protocol/TableEnums.h"

#include <span>

struct IXS_POKER_CARD {
    _e_pkhand pkHand{};
    uint16_t cTop = 0;                                    // the first arranged card
    uint16_t cCard[_e_card::MAX_HAND_CARD_COUNT]{};       // the input
    uint16_t cCardOrgPos[_e_card::MAX_HAND_CARD_COUNT]{}; // where each arranged card stood in the input
    uint16_t cCardArrange[_e_card::MAX_HAND_CARD_COUNT]{};

    void clear() { *this = {}; }
};

class CXPoker {
public:
    void clear();

    // False, with nothing changed, unless there are one to seven cards.
    bool PokerHand(const uint16_t* cards, int count);
    bool PokerHand(std::span<const uint16_t> cards) { return PokerHand(cards.data(), static_cast<int>(cards.size())); }

    // False, with the outputs untouched, when nothing has been evaluated.
    bool get_poker_hand(_e_pkhand& hand, int& topNumber) const;
    int GetCount() const { return m_nCount; }
    const IXS_POKER_CARD& GetCardHi() const { return m_rHi; }
    uint16_t GetCardTopHi() const { return m_rHi.cTop; }
    int GetCardTopHi_Number() const { return HighNumber(m_rHi.cTop); }

    // A number that orders hands of the same size as poker does; equal for hands that split a pot.
    uint32_t Strength() const;

    // Positive when the first hand is higher. `position` is the arranged place that decided, or -1.
    static int CompareHi(int& position, const uint16_t* first, _e_pkhand firstHand, const uint16_t* second,
                         _e_pkhand secondHand, int nCount);
    // True when this hand is higher. `position` is the input place of this hand's deciding card, or -1.
    bool CompareHi(int& position, const CXPoker& other, int nCount) const;

    // 1 for a Two up to 12 for a King, and 13 for an Ace.
    static constexpr int HighNumber(uint16_t card) { return card % 13 == 0 ? 13 : card % 13; }

private:
    _e_pkhand GetRankHi();
    void Take(int position);
    void TakeNumber(int number, int count);
    void TakeRest();

    int m_nCount = 0;
    IXS_POKER_CARD m_rHi;

    // Scratch of one evaluation. Plain arrays keep exhaustive searches quick in unoptimised builds too.
    unsigned _held[4]{};        // by suit, one bit for each high number
    uint8_t _position[4][14]{}; // by suit and high number; valid where the bit is set
    unsigned _taken = 0;        // one bit for each input position already arranged
    int _arranged = 0;
};
