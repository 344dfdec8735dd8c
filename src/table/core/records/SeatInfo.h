#pragma once

#include "poker/Card.h"
#include "protocol/TableEnums.h"
#include "protocol/table/OfcMessages.h"
#include "table/core/records/UserInfo.h"

#include <memory>
#include <vector>

// One occupied seat. Its table owns it, and a snapshot or a lost link drops it under a live view: keep it in a
// weak_ptr. The real index is the server's; the display index is its place on screen once the ring is rotated.
class SeatInfo {
public:
    bool IsEmpty() const { return !userInfo; }

    void AddState(uint32_t bits) { state |= bits; }
    void RemoveState(uint32_t bits) { state &= ~bits; }
    bool IsReserve() const { return state & SD_SITReserve; }
    bool IsSitout() const { return state & SD_SITOUT; }
    bool IsFoldState() const { return !(state & SD_SITPLAY); }

    void SetTime(uint16_t seconds, _e_time type);

    // A card that is already held, or one too many, is ignored. Hidden cards are all alike, so each of them counts.
    void AddHoleCards(uint16_t cardValue, int maxCardCount);
    void AddHoleCards(const Card& card, int maxCardCount);
    int GetCardCount() const { return static_cast<int>(holeCards.size()); }
    void AddReusltCards(uint16_t cardValue);
    void AddResultCards(const Card& card);

    // Open-face Chinese: empties the hand, the discards and every slot of the board.
    void ClearOFCDealCards();

    // Forgets the hand. The player, the indexes, the state bits, the last action and inPlay stay.
    void Reset();
    // Forgets the player too.
    void Clear();

    std::shared_ptr<UserInfo> userInfo; // null once cleared
    int64_t gcKey = -1;
    int realSeatIndex = 0;
    int displaySeatIndex = 0;
    bool isMySeat = false;
    uint32_t state = 0; // _e_seat_state_t

    bool inPlay = false; // takes part in this hand
    bool foldedInGame = false;
    int64_t bettings = 0;      // on this street
    int64_t totalBettings = 0; // in this hand
    int64_t postedAnte = 0;
    uint32_t selectFlag = 0; // the last action, one _e_select_flag
    _e_time timeInfoType = _e_time::none;
    uint16_t timeCount = 0; // seconds
    std::vector<Card> holeCards;
    std::vector<Card> resultCards;
    std::vector<_e_pkhand> resultHands; // one for each run of the board

    // Open-face Chinese.
    gcs_gmOF::P_Table_Data_INFO::SeatData ofcCardInfo;
    bool isMyTurn = false;
    bool isTimeout = false;
    bool isNextFantasyLand = false; // from the result to the next hand
};
