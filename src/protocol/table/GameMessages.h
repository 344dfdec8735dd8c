#pragma once

// A Hold'em or Omaha hand. A CMD prompts the player, who answers with a REQ; the RES goes to that player and the INFO
// to the whole table. A Prob10k is a chance in hundredths of a percent.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/gcs_game.h"
#include "protocol/table/TableRecords.h"

// --- Table options, snapshot and winners

struct P_Option_INFO : Message<gcs_game::Option_INFO> {
    _e_tour_type tour_type{};
    _e_si_no si_no{};
    _e_game_limit _enum_gameLimitTy{};
    _e_game_option _enum_gameOptionTy{};
    int64_t _long_SBlindChip{};
    int64_t _long_BBlindChip{};
    int64_t _long_AnteChip{};
    int64_t _long_buyinMinChip{};
    int64_t _long_buyinMaxChip{};
    WIRE_FIELDS(tour_type, si_no, _enum_gameLimitTy, _enum_gameOptionTy, _long_SBlindChip, _long_BBlindChip,
                _long_AnteChip, _long_buyinMinChip, _long_buyinMaxChip)
};

struct P_Table_Data_INFO : Message<gcs_game::Table_Data_INFO> {
    struct SEAT_DATA {
        uint8_t byte_seatIdx{};
        bool isParticipate{};
        uint32_t uint_seatState{}; // _e_seat_state_t
        P_User_Data userData;
        P_PCard rPCard;
        uint32_t lastBtnFlags{}; // _e_select_flag
        int64_t sumBuyin_of_tableSession{};
        int64_t winLoss_of_tableSession{};
        WIRE_FIELDS(byte_seatIdx, isParticipate, uint_seatState, userData, rPCard, lastBtnFlags,
                    sumBuyin_of_tableSession, winLoss_of_tableSession)
    };

    uint32_t tableState{}; // _e_table_state_t
    uint8_t dealerSeatIdx{};
    uint8_t sblindSeatIdx{};
    uint8_t bblindSeatIdx{};
    P_Time_Data rTD;
    P_BCard rBCard;
    P_TablePot rPot;
    std::vector<SEAT_DATA> seatDataList;
    bool club_isStarted{};
    int32_t club_remainTime{};
    WIRE_FIELDS(tableState, dealerSeatIdx, sblindSeatIdx, bblindSeatIdx, rTD, rBCard, rPot, seatDataList,
                club_isStarted, club_remainTime)
};

struct P_Table_WinnerPos_INFO : Message<gcs_game::Table_WinnerPos_INFO> {
    struct TABLE_WINNERPOS {
        uint8_t _byte_seatIdx{};
        uint8_t _byte_isHiWin{};
        std::vector<uint8_t> HiCardPos;
        WIRE_FIELDS(_byte_seatIdx, _byte_isHiWin, HiCardPos)
    };

    std::vector<TABLE_WINNERPOS> _list_winnerPos;
    WIRE_FIELDS(_list_winnerPos)
};

// --- Cards

struct P_PCard_INFO : Message<gcs_game::PCard_INFO> {
    struct SEAT_PCARD {
        uint8_t _byte_seatIdx{};
        P_PCard _rPCards;
        WIRE_FIELDS(_byte_seatIdx, _rPCards)
    };

    std::vector<SEAT_PCARD> _list_seatPCard;
    WIRE_FIELDS(_list_seatPCard)
};

struct P_BCard_INFO : Message<gcs_game::BCard_INFO> {
    struct ADD_BCARD {
        uint8_t _byte_posNum{};
        uint16_t _ushort_cardVal{};
        WIRE_FIELDS(_byte_posNum, _ushort_cardVal)
    };

    std::vector<ADD_BCARD> _list_bCardList;
    WIRE_FIELDS(_list_bCardList)
};

struct P_CardHand_INFO : Message<gcs_game::CardHand_INFO> {
    P_CardHand _rCardHand;
    WIRE_FIELDS(_rCardHand)
};

// The end of a betting round: bets go into the pots and uncalled chips return.
struct P_ChipTable_INFO : Message<gcs_game::ChipTable_INFO> {
    struct ReturnData {
        int64_t returnChip{};
        uint8_t returnSeatIdx{};
        int64_t returnSeatUserChip{};
        WIRE_FIELDS(returnChip, returnSeatIdx, returnSeatUserChip)
    };

    P_TablePot _rPot;
    std::vector<ReturnData> returnDataList;
    WIRE_FIELDS(_rPot, returnDataList)
};

// --- Blinds and antes

struct P_Blind_CMD : Message<gcs_game::Blind_CMD> {
    uint8_t _byte_seatIdx{};
    int64_t _long_userChip{};
    P_Blind _rBlind;
    WIRE_FIELDS(_byte_seatIdx, _long_userChip, _rBlind)
};

struct P_Blind_REQ : Message<gcs_game::Blind_REQ> {
    _e_bet_action _byte_betActionTy{};
    int64_t _uint_tableState{}; // _e_table_state_t; eight bytes in this message only
    P_Blind _rBlind;
    WIRE_FIELDS(_byte_betActionTy, _uint_tableState, _rBlind)
};

struct P_Blind_RES : Message<gcs_game::Blind_RES> {
    _e_gcs_err_t _enum_errCd{};
    WIRE_FIELDS(_enum_errCd)
};

struct P_Blind_INFO : Message<gcs_game::Blind_INFO> {
    uint8_t seatIdx{};
    int64_t userChip{};
    int64_t curTotalPot{};
    P_Blind rBlind;
    WIRE_FIELDS(seatIdx, userChip, curTotalPot, rBlind)
};

struct P_Ante_INFO : Message<gcs_game::Ante_INFO> {
    struct SEAT_DATA {
        uint8_t seatIdx{};
        int64_t userChip{};
        int64_t postedAnteChip{};
        WIRE_FIELDS(seatIdx, userChip, postedAnteChip)
    };

    std::vector<SEAT_DATA> seatDataList;
    WIRE_FIELDS(seatDataList)
};

struct P_Wait_for_BB_INFO : Message<gcs_game::Wait_for_BB_INFO> {
    bool isShow{};
    bool isCheck{};
    WIRE_FIELDS(isShow, isCheck)
};

// --- Actions

struct P_Select_CMD : Message<gcs_game::Select_CMD> {
    uint8_t _byte_seatIdx{};
    int64_t _long_userChip{};
    int64_t _long_betPotChip{};
    int64_t _long_halfBetPotChip{};
    P_Select _rSelect;
    int64_t calc_bet_pot_chip{}; // the pot-size bet that the bet controls use
    WIRE_FIELDS(_byte_seatIdx, _long_userChip, _long_betPotChip, _long_halfBetPotChip, _rSelect, calc_bet_pot_chip)
};

struct P_Select_REQ : Message<gcs_game::Select_REQ> {
    uint32_t _uint_tableState{}; // _e_table_state_t
    _e_bet_action _byte_betActionTy{};
    uint32_t _uint_btnFlags{}; // _e_select_flag
    int64_t _long_betChip{};
    WIRE_FIELDS(_uint_tableState, _byte_betActionTy, _uint_btnFlags, _long_betChip)
};

struct P_Select_INFO : Message<gcs_game::Select_INFO> {
    uint8_t seatIdx{};
    int64_t userChip{};
    int64_t curTotalPot{};
    P_Select rSelect;
    WIRE_FIELDS(seatIdx, userChip, curTotalPot, rSelect)
};

// The actions that the player may choose ahead of the turn.
struct P_Select_Reserve_INFO : Message<gcs_game::Select_Reserve_INFO> {
    uint32_t revBtnFlags{}; // _e_select_flag
    bool isShow{};
    WIRE_FIELDS(revBtnFlags, isShow)
};

struct P_Select_RES : Message<gcs_game::Select_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

// --- Showdown and showing cards

struct P_Show_INFO : Message<gcs_game::Show_INFO> {
    struct Show_Data {
        uint8_t _byte_seatIdx{};
        uint32_t _uint_btnFlag{}; // _e_select_flag
        P_PCard _rPCard;
        WIRE_FIELDS(_byte_seatIdx, _uint_btnFlag, _rPCard)
    };

    std::vector<Show_Data> showDataList;
    WIRE_FIELDS(showDataList)
};

struct P_Show_PCard_Open_REQ : Message<gcs_game::Show_PCard_Open_REQ> {
    std::vector<uint16_t> _openCardValList;
    WIRE_FIELDS(_openCardValList)
};

struct P_Show_PCard_Open_RES : Message<gcs_game::Show_PCard_Open_RES> {
    _e_gcs_err_t _enum_errCd{};
    WIRE_FIELDS(_enum_errCd)
};

struct P_Show_PCard_Open_INFO : Message<gcs_game::Show_PCard_Open_INFO> {
    uint8_t _byte_seatIdx{};
    P_PCard _rPCard;
    WIRE_FIELDS(_byte_seatIdx, _rPCard)
};

struct P_Show_PCard_Open_CMD : Message<gcs_game::Show_PCard_Open_CMD> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

// The board cards that would have followed.
struct P_Show_Rabbit_Card_INFO : Message<gcs_game::Show_Rabbit_Card_INFO> {
    std::vector<uint16_t> cardList;
    WIRE_FIELDS(cardList)
};

// --- Result

struct P_Result_INFO : Message<gcs_game::Result_INFO> {
    struct RESULT_DATA {
        uint8_t seatIdx{};
        int64_t returnHiChip{};
        int64_t userChip{};
        P_CardHand rCardHand;
        bool isFold{};
        WIRE_FIELDS(seatIdx, returnHiChip, userChip, rCardHand, isFold)
    };

    struct POT_RETURN {
        struct ReturnChip {
            int8_t seat{};
            int64_t chip{};
            WIRE_FIELDS(seat, chip)
        };

        int64_t potChip{};
        std::vector<ReturnChip> returnChipList;
        WIRE_FIELDS(potChip, returnChipList)
    };

    uint8_t potCount{};
    std::vector<RESULT_DATA> resultList;
    std::vector<POT_RETURN> potReturnList;
    WIRE_FIELDS(potCount, resultList, potReturnList)
};

// --- State pushes

struct P_Table_State_INFO : Message<gcs_game::Table_State_INFO> {
    uint32_t _uint_tableState{}; // _e_table_state_t
    WIRE_FIELDS(_uint_tableState)
};

struct P_Dealer_Seat_INFO : Message<gcs_game::Dealer_Seat_INFO> {
    uint8_t _byte_dealerSeatIdx{};
    WIRE_FIELDS(_byte_dealerSeatIdx)
};

struct P_Blind_Seat_INFO : Message<gcs_game::Blind_Seat_INFO> {
    _e_blind_type _byte_blindType{};
    uint8_t _byte_seatIdx{};
    WIRE_FIELDS(_byte_blindType, _byte_seatIdx)
};

struct P_DeadBlind_Seat_INFO : Message<gcs_game::DeadBlind_Seat_INFO> {
    enum class DeadBlindSeat_t : uint8_t {
        DeadBlindSeat_None = 0,
        DeadBlindSeat_Leave = 1,
        DeadBlindSeat_Sitout = 2,
    };

    DeadBlindSeat_t _byte_deadBlindSeatTy{};
    uint8_t _byte_seatIdx{};
    WIRE_FIELDS(_byte_deadBlindSeatTy, _byte_seatIdx)
};

struct P_PCard_Show_INFO : Message<gcs_game::PCard_Show_INFO> {
    uint8_t seatIdx{};
    P_PCard pcard;
    bool isValidWinProb{};
    uint16_t winProb10k{};
    WIRE_FIELDS(seatIdx, pcard, isValidWinProb, winProb10k)
};

struct P_Win_Prob_INFO : Message<gcs_game::Win_Prob_INFO> {
    struct SeatData {
        uint8_t seatIdx{};
        uint16_t winProb10k{};
        WIRE_FIELDS(seatIdx, winProb10k)
    };

    std::vector<SeatData> seatDataList;
    WIRE_FIELDS(seatDataList)
};
