/*
 * Classifies a hand through bit masks, one for each suit, with a bit for each high number.
 * PokerHand fills the masks, GetRankHi returns at the first class that fits after moving its cards
 * to the front, and TakeRest appends the others. Take alone records a move, which keeps _taken,
 * _arranged and the result in step. Comparing and Strength then work from the class and the
 * arranged order.
 */
#include "poker/CXPoker.h"

#include <bit>

namespace {

constexpr int ace = CARD_NUM_A_TOP;
constexpr int spade = _e_card::CARD_SUIT_SPADE;

int Highest(unsigned numbers) {
    return static_cast<int>(std::bit_width(numbers)) - 1;
}

unsigned WithoutLowest(unsigned numbers) {
    return numbers & (numbers - 1);
}

// Clearing the lowest bit four times leaves something only if there were at least five; 0 stays 0.
bool HasFive(unsigned numbers) {
    for (int i = 0; i < 4; ++i)
        numbers &= numbers - 1;
    return numbers != 0;
}

// The high number of the best run of five, or 0. Bit 0 stands for the ace played low.
int RunTop(unsigned numbers) {
    // A, 2, 3, 4, 5 are bits 13, 1, 2, 3, 4, and the copy of the ace in bit 0 completes the run,
    // whose top is 4. A top needs the four bits below it, so none is lower than 4 and 0 is free to
    // mean no run.
    numbers |= numbers >> ace;
    const unsigned tops = numbers & numbers << 1 & numbers << 2 & numbers << 3 & numbers << 4;
    return tops ? Highest(tops) : 0;
}

// Only top 4 at step 4 reaches the low ace. It comes last, so this run leads with the Five and
// ranks below the other runs.
int RunNumber(int top, int step) {
    return top == step ? ace : top - step;
}

} // namespace

void CXPoker::clear() {
    m_nCount = 0;
    m_rHi.clear();
}

bool CXPoker::PokerHand(const uint16_t* cards, int count) {
    if (count < 1 || count > 7)
        return false;
    IXS_POKER_CARD fresh; // `cards` may point into the last result
    // _position is not reset, since only entries whose bit is set are read.
    _held[0] = _held[1] = _held[2] = _held[3] = _taken = 0;
    for (int i = 0; i < count; ++i) {
        const int suit = _e_card::CX_CARD_SUIT(cards[i]);
        const int number = HighNumber(cards[i]);
        fresh.cCard[i] = cards[i];
        _held[suit] |= 1u << number;
        _position[suit][number] = i;
    }
    // Must come before GetRankHi, because Take copies cards from m_rHi.cCard into the arranged
    // places of m_rHi.
    m_rHi = fresh;
    m_nCount = count;
    _arranged = 0;
    m_rHi.pkHand = GetRankHi();
    TakeRest();
    m_rHi.cTop = m_rHi.cCardArrange[0];
    return true;
}

// Finds the class and arranges the cards that make it.
_e_pkhand CXPoker::GetRankHi() {
    const auto [c, d, h, s] = _held;
    const unsigned fours = c & d & h & s;
    // Three of the four suits must include both of one pair of suits and at least one of the
    // other.
    const unsigned threes = (c & d & (h | s)) | (h & s & (c | d));
    const unsigned twos = (c & d) | (h & s) | ((c | d) & (h | s)); // includes the threes

    // Seven cards cannot hold a flush together with a full house or four of a kind.
    for (int suit = spade; suit >= 0; --suit) {
        if (!HasFive(_held[suit]))
            continue;
        if (const int top = RunTop(_held[suit])) {
            for (int step = 0; step < 5; ++step)
                Take(_position[suit][RunNumber(top, step)]);
            return top == ace ? CX_PKHAND_ROYALFLUSH : CX_PKHAND_STRAIGHTFLUSH;
        }
        for (int number = ace; _arranged < 5; --number)
            if (_held[suit] >> number & 1)
                Take(_position[suit][number]);
        return CX_PKHAND_FLUSH;
    }
    if (fours) {
        TakeNumber(Highest(fours), 4);
        return CX_PKHAND_FOURCARD;
    }
    // A second number in twos is another pair or three. With K K K 9 9 9 2 the kings are the three
    // and two nines the pair; the last nine is left to TakeRest.
    if (threes && WithoutLowest(twos)) {
        TakeNumber(Highest(threes), 3);
        TakeNumber(Highest(twos & ~(1u << Highest(threes))), 2);
        return CX_PKHAND_FULLHOUSE;
    }
    if (const int top = RunTop(c | d | h | s)) {
        for (int step = 0; step < 5; ++step)
            TakeNumber(RunNumber(top, step), 1);
        return CX_PKHAND_STRAIGHT;
    }
    if (threes) {
        TakeNumber(Highest(threes), 3);
        return CX_PKHAND_THREECARD;
    }
    if (!twos)
        return CX_PKHAND_NONE;
    TakeNumber(Highest(twos), 2);
    if (!WithoutLowest(twos))
        return CX_PKHAND_ONEPAIR;
    // A third pair is left to TakeRest, which goes by number: 9 9 5 5 2 2 A gets the ace as its
    // fifth card.
    TakeNumber(Highest(twos & ~(1u << Highest(twos))), 2);
    return CX_PKHAND_TWOPAIR;
}

void CXPoker::Take(int position) {
    _taken |= 1u << position;
    m_rHi.cCardOrgPos[_arranged] = position;
    m_rHi.cCardArrange[_arranged++] = m_rHi.cCard[position];
}

void CXPoker::TakeNumber(int number, int count) {
    for (int suit = spade; suit >= 0 && count > 0; --suit) {
        if (_held[suit] >> number & 1) {
            Take(_position[suit][number]);
            --count;
        }
    }
}

// High to low; among equal numbers the earlier card goes first.
void CXPoker::TakeRest() {
    int numbers[_e_card::MAX_HAND_CARD_COUNT]{};
    // HighNumber is at least 1, so 0 marks a card as used and any unused card beats it.
    for (int i = 0; i < m_nCount; ++i)
        numbers[i] = _taken >> i & 1 ? 0 : HighNumber(m_rHi.cCard[i]);
    while (_arranged < m_nCount) {
        int best = 0;
        for (int i = 1; i < m_nCount; ++i)
            if (numbers[i] > numbers[best])
                best = i;
        numbers[best] = 0;
        Take(best);
    }
}

bool CXPoker::get_poker_hand(_e_pkhand& hand, int& topNumber) const {
    if (m_nCount < 1)
        return false;
    hand = m_rHi.pkHand;
    topNumber = GetCardTopHi_Number();
    return true;
}

uint32_t CXPoker::Strength() const {
    auto strength = static_cast<uint32_t>(m_rHi.pkHand); // twelve bits, above five numbers of four
    // A pair of aces with K, Q, J adds 13, 13, 12, 11, 10, or DDCBA in hexadecimal. An empty place
    // holds 0, which HighNumber would count as an ace, hence the check against m_nCount.
    for (int i = 0; i < 5; ++i)
        strength = strength << 4 | (i < m_nCount ? HighNumber(m_rHi.cCardArrange[i]) : 0);
    return strength;
}

int CXPoker::CompareHi(int& position, const uint16_t* first, _e_pkhand firstHand, const uint16_t* second,
                       _e_pkhand secondHand, int nCount) {
    position = -1;
    if (firstHand != secondHand)
        return static_cast<int>(firstHand) - static_cast<int>(secondHand);
    // nCount must not exceed the cards in either hand, or an empty place compares as an ace. Above
    // 5, cards outside the best hand can decide.
    for (int i = 0; i < nCount; ++i) {
        if (const int difference = HighNumber(first[i]) - HighNumber(second[i])) {
            position = i;
            return difference;
        }
    }
    return 0;
}

bool CXPoker::CompareHi(int& position, const CXPoker& other, int nCount) const {
    const int difference = CompareHi(position, m_rHi.cCardArrange, m_rHi.pkHand, other.m_rHi.cCardArrange,
                                     other.m_rHi.pkHand, std::min(nCount, _e_card::MAX_HAND_CARD_COUNT));
    // Still -1 after a tie or when the class decided, and then there is no place to translate.
    if (position >= 0)
        position = m_rHi.cCardOrgPos[position];
    return difference > 0;
}
