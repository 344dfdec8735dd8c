#pragma once

// An Open-face Chinese hand. A board has 13 slots: indexes 0-2 are the top row, 3-7 the middle, 8-12 the bottom. A
// PosNum is the index plus 1, with 0 for a card still in the hand. The namespace tells these classes from the Hold'em
// ones of the same name.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/gcs_gmOF.h"
#include "protocol/table/TableRecords.h"

namespace gcs_gmOF {

enum class _e_state : int32_t {
    none = 0,
    start_time = 11,
    intro = 21,
    deal_1st = 31,
    deal_2nd = 32,
    deal_3rd = 33,
    deal_4th = 34,
    deal_5th = 35,
    deal_fantasyland = 36,
    end = 91,
};

enum class _e_line : int32_t {
    top = 0,
    middle = 1,
    bottom = 2,
};

enum gmOF_t : int32_t {
    max_seat = 3,
    line_count = 3,
    line_index_top = 0,
    line_index_mid = 1,
    line_index_btm = 2,
    scoop_bonus_point = 3,
    max_line_card_count = 5,
    top_line_card_count = 3,
    mid_line_card_count = 5,
    btm_line_card_count = 5,
    pcard_count = 13,
    max_discard_card_count = 4,
    fantland_normal_deal_card_count = 14,
    fantland_progressive_max_deal_card_count = 17,
    max_deal_card_count = 17,
};

struct P_PCard {
    std::vector<int16_t> CardAry; // 13 card values by slot index; 52 for an empty slot
    WIRE_FIELDS(CardAry)
};

struct P_Deal_Card {
    uint16_t _cardVal{};
    uint8_t _toPCardPosNum{};
    WIRE_FIELDS(_cardVal, _toPCardPosNum)
};

struct P_Change_Card {
    uint8_t _fromDealCardIdx{}; // index into the street's _dealCardList
    uint8_t _pcardPosNum{};
    WIRE_FIELDS(_fromDealCardIdx, _pcardPosNum)
};

struct P_Result {
    uint8_t _seatIdx{};
    std::vector<int16_t> ResultPointOfLineAry;
    int16_t _scoopBonusPoint{};
    int16_t _resultPoint{};
    WIRE_FIELDS(_seatIdx, ResultPointOfLineAry, _scoopBonusPoint, _resultPoint)
};

struct P_Match_Result {
    std::vector<P_Result> PointLineAry; // the two players of a pair
    WIRE_FIELDS(PointLineAry)
};

struct P_User_Data_OF {
    P_User_Data _rUD;
    WIRE_FIELDS(_rUD)
};

struct P_Option_INFO : Message<Option_INFO> {
    _e_tour_type tour_type{};
    _e_si_no si_no{};
    _e_game_limit _gameLimitTy{};
    _e_game_option _gameOptionTy{};
    int64_t _minBuyinChip{};
    int64_t _maxBuyinChip{};
    int64_t _minPlayingChip{};
    int64_t _stake{};
    WIRE_FIELDS(tour_type, si_no, _gameLimitTy, _gameOptionTy, _minBuyinChip, _maxBuyinChip, _minPlayingChip, _stake)
};

struct P_Table_Data_INFO : Message<Table_Data_INFO> {
    struct SeatData {
        uint8_t _seatIdx{};
        uint32_t _seatState{}; // _e_seat_state_t
        P_User_Data _userData;
        bool _isFantland{};
        bool isFoul{};
        P_PCard _rPCard;
        std::vector<P_Deal_Card> _dealCardList;
        std::vector<uint16_t> discardCardList;
        std::vector<uint16_t> prevConfirmCardList;
        int64_t sumBuyin_of_tableSession{};
        int64_t winLoss_of_tableSession{};
        bool isTimeoutHand{};
        WIRE_FIELDS(_seatIdx, _seatState, _userData, _isFantland, isFoul, _rPCard, _dealCardList, discardCardList,
                    prevConfirmCardList, sumBuyin_of_tableSession, winLoss_of_tableSession, isTimeoutHand)
    };

    _e_state _tableState{};
    int8_t _dealerSeatIdx{};
    std::vector<P_Time_Data> curTimeDataList;
    std::vector<SeatData> _seatDataList;
    uint64_t _enterOpenCardBitSet{}; // bit n: card value n has been seen in this hand
    bool club_isStarted{};
    int32_t club_remainTime{};
    WIRE_FIELDS(_tableState, _dealerSeatIdx, curTimeDataList, _seatDataList, _enterOpenCardBitSet, club_isStarted,
                club_remainTime)
};

struct P_Start_INFO : Message<Start_INFO> {
    std::vector<int8_t> _fantlandSeatIdxList;
    WIRE_FIELDS(_fantlandSeatIdxList)
};

struct P_Deal_Card_INFO : Message<Deal_Card_INFO> {
    int8_t _seatIdx{};
    std::vector<P_Deal_Card> _dealCardList;
    WIRE_FIELDS(_seatIdx, _dealCardList)
};

struct P_Arrange_Card_Confirm_CMD : Message<Arrange_Card_Confirm_CMD> {
    uint8_t _nothing{};
    WIRE_FIELDS(_nothing)
};

struct P_Arrange_Card_Confirm_REQ : Message<Arrange_Card_Confirm_REQ> {
    std::vector<P_Change_Card> _changeCardList;
    WIRE_FIELDS(_changeCardList)
};

struct P_Arrange_Card_Confirm_RES : Message<Arrange_Card_Confirm_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

struct P_Arrange_Card_Confirm_INFO : Message<Arrange_Card_Confirm_INFO> {
    int8_t seatIdx{};
    P_PCard pcard;
    bool isTimeout{};
    bool isFoul{};
    std::vector<uint16_t> prevConfirmCardList;
    WIRE_FIELDS(seatIdx, pcard, isTimeout, isFoul, prevConfirmCardList)
};

// Sent for every single move, before the street is confirmed.
struct P_Arrange_Card_Change_REQ : Message<Arrange_Card_Change_REQ> {
    P_Change_Card _changeCard;
    WIRE_FIELDS(_changeCard)
};

struct P_Arrange_Card_Change_RES : Message<Arrange_Card_Change_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

struct P_Arrange_Card_Change_INFO : Message<Arrange_Card_Change_INFO> {
    int8_t _seatIdx{};
    P_Change_Card _changeCard;
    uint8_t _beforePCardPosNum{};
    WIRE_FIELDS(_seatIdx, _changeCard, _beforePCardPosNum)
};

struct P_Result_INFO : Message<Result_INFO> {
    struct SeatData {
        int8_t seatIdx{};
        P_PCard pcard;
        bool isFoul{};
        std::vector<uint32_t> HandResultAry; // an _e_pkhand for each row
        int64_t userChip{};
        int64_t changeChip{};
        bool isFantlandNextHand{};
        WIRE_FIELDS(seatIdx, pcard, isFoul, HandResultAry, userChip, changeChip, isFantlandNextHand)
    };

    std::vector<SeatData> seatDataList;
    std::vector<P_Match_Result> pointResultList;
    WIRE_FIELDS(seatDataList, pointResultList)
};

struct P_Table_State_INFO : Message<Table_State_INFO> {
    _e_state _tableState{};
    WIRE_FIELDS(_tableState)
};

struct P_Dealer_Seat_INFO : Message<Dealer_Seat_INFO> {
    int8_t _dealerSeatIdx{};
    WIRE_FIELDS(_dealerSeatIdx)
};

} // namespace gcs_gmOF
