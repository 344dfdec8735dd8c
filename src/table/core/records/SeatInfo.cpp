/*
 * Changes the record of one seat in the course of a hand: its cards, its timer and the resets.
 * Both card lists grow through AddDistinct, which limits their size and drops repeats. The resets
 * build on one another: Clear runs Reset, and Reset runs ClearOFCDealCards.
 */
#include "table/core/records/SeatInfo.h"

#include <algorithm>

namespace {

// Face-down cards are all alike, and a hand of them still needs every one.
void AddDistinct(std::vector<Card>& cards, const Card& card, int maxCount) {
    const auto isSame = [&](const Card& held) { return held.Value() == card.Value(); };
    // With maxCount 2 and one face-down card held, a second face-down card goes in, but a second
    // copy of a known card does not.
    if (std::ssize(cards) < maxCount && (card.IsBack() || std::ranges::none_of(cards, isSame)))
        cards.push_back(card);
}

} // namespace

void SeatInfo::SetTime(uint16_t seconds, _e_time type) {
    timeCount = seconds;
    timeInfoType = type;
}

void SeatInfo::AddHoleCards(uint16_t cardValue, int maxCardCount) {
    AddHoleCards(Card::FromValue(cardValue), maxCardCount);
}

void SeatInfo::AddHoleCards(const Card& card, int maxCardCount) {
    AddDistinct(holeCards, card, maxCardCount);
}

void SeatInfo::AddReusltCards(uint16_t cardValue) {
    AddResultCards(Card::FromValue(cardValue));
}

void SeatInfo::AddResultCards(const Card& card) {
    AddDistinct(resultCards, card, MIN_HAND_CARD_CNT);
}

void SeatInfo::ClearOFCDealCards() {
    ofcCardInfo._dealCardList.clear();
    ofcCardInfo.discardCardList.clear();
    std::ranges::fill(ofcCardInfo._rPCard.CardAry, int16_t{_e_card::CARD_BLANK});
}

void SeatInfo::Reset() {
    holeCards.clear();
    resultCards.clear();
    resultHands.clear();
    SetTime(0, _e_time::none);
    foldedInGame = false;
    bettings = totalBettings = postedAnte = 0;

    ClearOFCDealCards();
    // ClearOFCDealCards leaves these alone, so a call to it by itself keeps the earlier confirmed
    // cards and the flags.
    ofcCardInfo.prevConfirmCardList.clear();
    ofcCardInfo.isFoul = ofcCardInfo._isFantland = isMyTurn = isTimeout = isNextFantasyLand = false;
}

void SeatInfo::Clear() {
    Reset();
    userInfo.reset();
    isMySeat = false;
}
