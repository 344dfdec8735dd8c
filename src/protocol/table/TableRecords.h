#pragma once

// Records of the table channels. Chips are in hundredths, seat indexes are the server's (from 0), and a card value is
// suit * 13 + number, with 52 for a card that is not shown.

#include "net/zq_network/WireFields.h"
#include "protocol/TableEnums.h"

struct P_User_Data {
    int64_t userNo{};
    QString userID;
    WString nickName;
    QString flag;
    int64_t userChip{};
    QString img_name;
    _e_client_label label{};
    int32_t clubNo{};
    WIRE_FIELDS(userNo, userID, nickName, flag, userChip, img_name, label, clubNo)
};

struct P_PCard {
    std::vector<uint16_t> _list_cardVal;
    WIRE_FIELDS(_list_cardVal)
};

struct P_BCard {
    std::vector<uint16_t> _list_cardVal;
    WIRE_FIELDS(_list_cardVal)
};

struct P_CardHand {
    uint8_t _byte_isEnableHi{};     // 1 if the hand may be shown
    uint32_t _uint_handResultHi{};  // _e_pkhand
    std::vector<uint8_t> CardHiPos; // positions among the hole cards followed by the board
    WIRE_FIELDS(_byte_isEnableHi, _uint_handResultHi, CardHiPos)
};

struct P_TablePot {
    struct BET_CHIP {
        uint8_t _byte_seatIdx{};
        int64_t _long_betChip{};
        WIRE_FIELDS(_byte_seatIdx, _long_betChip)
    };

    int64_t _long_totalPot{};
    uint8_t _byte_potCount{};
    std::vector<int64_t> _list_curPot;         // main pot first
    std::vector<BET_CHIP> _list_playerBetChip; // bets of the current round
    WIRE_FIELDS(_long_totalPot, _byte_potCount, _list_curPot, _list_playerBetChip)
};

// The actions offered to a seat, or the one it took.
struct P_Select {
    uint32_t _int_btnFlags{}; // _e_select_flag
    int64_t _long_betChip{};  // to call or bet
    int64_t _long_raiseChip{};
    int64_t _long_maxRaiseChip{}; // the all-in amount
    WIRE_FIELDS(_int_btnFlags, _long_betChip, _long_raiseChip, _long_maxRaiseChip)
};

struct P_Blind {
    uint32_t _uint_btnFlags{}; // _e_select_flag
    int64_t _long_betChip{};
    int64_t _long_deadChip{};
    WIRE_FIELDS(_uint_btnFlags, _long_betChip, _long_deadChip)
};

struct P_Show {
    uint32_t _uint_btnFlags{}; // _e_select_flag
    WIRE_FIELDS(_uint_btnFlags)
};

struct P_Time_Data {
    _e_time _e_timeTy{};
    uint16_t _ushort_timeCount{}; // seconds left
    uint8_t _byte_seatIdx{};
    WIRE_FIELDS(_e_timeTy, _ushort_timeCount, _byte_seatIdx)
};

struct P_Gps_info {
    _e_gps gpsTy{};
    double latitude{};
    double longititude{};
    WIRE_FIELDS(gpsTy, latitude, longititude)
};

struct P_Table_user_info {
    int32_t seat_idx{};
    int32_t ranking{};
    WString user_name;
    int64_t stack{};
    QString country_flag;
    WIRE_FIELDS(seat_idx, ranking, user_name, stack, country_flag)
};

// Has no id, so it never travels.
struct P_User_Chip_INFO {
    int64_t _long_userChip{};
    WIRE_FIELDS(_long_userChip)
};
