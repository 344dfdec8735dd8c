#pragma once

// Rakeback, club totals and the data export. Percentages are whole and amounts are hundredths. A period runs from
// time_from up to time_to, both local midnights given in UTC as "yyyy-MM-dd HH:mm:00".

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_club.h"

struct _s_club_rackback_member {
    int64_t user_no{};
    WString name;
    QString level;       // role letter
    int32_t rake_back{}; // the rakeback earned in the period, hundredths
    uint8_t leave{};     // 1: the member has left the club
    WIRE_FIELDS(user_no, name, level, rake_back, leave)
};

struct _s_club_rackback_agentmember {
    int64_t user_no{};
    WString name;
    QString level;
    int32_t rake_back{};
    WIRE_FIELDS(user_no, name, level, rake_back)
};

// --- Percentages ---

struct P_Club_Edit_BasicRakeBack_REQ : Message<lcs_club::Club_Edit_BasicRakeBack_REQ> {
    int32_t club_no{};
    int32_t rake_back{}; // the club's basic rakeback percentage
    WIRE_FIELDS(club_no, rake_back)
};

struct P_Club_Edit_BasicRakeBack_RES : Message<lcs_club::Club_Edit_BasicRakeBack_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t rake_back{};
    int32_t min_rake_back{};
    int32_t max_rake_back{};
    WIRE_FIELDS(errCd, club_no, rake_back, min_rake_back, max_rake_back)
};

struct P_Club_RakeBackPer_Edit_REQ : Message<lcs_club::Club_RakeBackPer_Edit_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the member
    int32_t rake_back_per{};
    WIRE_FIELDS(club_no, target_no, rake_back_per)
};

struct P_Club_RakeBackPer_Edit_RES : Message<lcs_club::Club_RakeBackPer_Edit_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t target_no{};
    int32_t rake_back_min{};
    int32_t rake_back_max{};
    WIRE_FIELDS(errCd, club_no, target_no, rake_back_min, rake_back_max)
};

struct P_Club_RakeBackPer_Agent_Edit_REQ : Message<lcs_club::Club_RakeBackPer_Agent_Edit_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the agent
    int32_t rake_back_per{};
    WIRE_FIELDS(club_no, target_no, rake_back_per)
};

struct P_Club_RakeBackPer_Agent_Edit_RES : Message<lcs_club::Club_RakeBackPer_Agent_Edit_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t target_no{};
    int32_t rake_back_min{};
    int32_t rake_back_max{};
    WIRE_FIELDS(errCd, club_no, target_no, rake_back_min, rake_back_max)
};

// Asks for the allowed range before the edit opens.
struct P_Club_RakeBackPer_Edit_Before_REQ : Message<lcs_club::Club_RakeBackPer_Edit_Before_REQ> {
    int32_t club_no{};
    int64_t target_user_no{};
    int32_t rake_rate{}; // the current percentage
    int32_t type{};      // 0 a member's percentage, 1 an agent's
    WIRE_FIELDS(club_no, target_user_no, rake_rate, type)
};

struct P_Club_RakeBackPer_Edit_Before_RES : Message<lcs_club::Club_RakeBackPer_Edit_Before_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t rake_back_min{};
    int32_t rake_back_max{};
    int64_t target_user_no{};
    int32_t rake_rate{};
    int32_t type{}; // echoed
    WIRE_FIELDS(errCd, club_no, rake_back_min, rake_back_max, target_user_no, rake_rate, type)
};

// --- Member rakeback ---

struct P_Club_RakeBack_Member_Total_REQ : Message<lcs_club::Club_RakeBack_Member_Total_REQ> {
    int32_t club_no{};
    QString time_from;
    QString time_to;
    WIRE_FIELDS(club_no, time_from, time_to)
};

struct P_Club_RakeBack_Member_Total_RES : Message<lcs_club::Club_RakeBack_Member_Total_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t total_rackback{};            // rakeback of the period
    int32_t downline_maximun_rakeback{}; // percent
    WIRE_FIELDS(errCd, club_no, total_rackback, downline_maximun_rakeback)
};

struct P_Club_RakeBack_Member_List_REQ : Message<lcs_club::Club_RakeBack_Member_List_REQ> {
    int32_t club_no{};
    QString time_from;
    QString time_to;
    int32_t page_rows{}; // 40
    int32_t page_no{};   // from 1
    WIRE_FIELDS(club_no, time_from, time_to, page_rows, page_no)
};

struct P_Club_RakeBack_Member_List_RES : Message<lcs_club::Club_RakeBack_Member_List_RES> {
    int32_t club_no{};
    std::vector<_s_club_rackback_member> listdata;
    WIRE_FIELDS(club_no, listdata)
};

// Pays rakeback out to members.
struct P_Club_RakeBack_REQ : Message<lcs_club::Club_RakeBack_REQ> {
    int32_t club_no{};
    QString sel; // "user,amount" for each payment, joined by "|"
    WIRE_FIELDS(club_no, sel)
};

struct P_Club_RakeBack_RES : Message<lcs_club::Club_RakeBack_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t balance{};
    int32_t balance_seq{}; // the payer's club chips afterwards
    WIRE_FIELDS(errCd, club_no, balance, balance_seq)
};

// --- Agent rakeback ---

struct P_Club_RakeBack_Agent_Total_REQ : Message<lcs_club::Club_RakeBack_Agent_Total_REQ> {
    int32_t club_no{};
    QString time_from;
    QString time_to;
    WIRE_FIELDS(club_no, time_from, time_to)
};

struct P_Club_RakeBack_Agent_Total_RES : Message<lcs_club::Club_RakeBack_Agent_Total_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t total_rackback{};
    WIRE_FIELDS(errCd, club_no, total_rackback)
};

struct P_Club_RakeBack_Agent_List_REQ : Message<lcs_club::Club_RakeBack_Agent_List_REQ> {
    int32_t club_no{};
    QString time_from;
    QString time_to; // no paging
    WIRE_FIELDS(club_no, time_from, time_to)
};

struct P_Club_RakeBack_Agent_List_RES : Message<lcs_club::Club_RakeBack_Agent_List_RES> {
    int32_t club_no{};
    std::vector<_s_club_rackback_agentmember> listdata;
    WIRE_FIELDS(club_no, listdata)
};

// Pays rakeback out from the agent's side.
struct P_Club_RakeBack_Agent_REQ : Message<lcs_club::Club_RakeBack_Agent_REQ> {
    int32_t club_no{};
    QString sel; // as for P_Club_RakeBack_REQ
    WIRE_FIELDS(club_no, sel)
};

struct P_Club_RakeBack_Agent_RES : Message<lcs_club::Club_RakeBack_Agent_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t balance{};
    int32_t balance_seq{};
    WIRE_FIELDS(errCd, club_no, balance, balance_seq)
};

// --- Club totals and export ---

struct P_Club_Data_Total_REQ : Message<lcs_club::Club_Data_Total_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Data_Total_RES : Message<lcs_club::Club_Data_Total_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t game_cnt{}; // games played
    int64_t reak_fee{}; // rake collected, hundredths
    int32_t hands{};    // hands played
    WIRE_FIELDS(errCd, club_no, game_cnt, reak_fee, hands)
};

// Orders an export by e-mail, which costs jewels.
struct P_Club_Export_Step1_REQ : Message<lcs_club::Club_Export_Step1_REQ> {
    int32_t club_no{};
    QString email; // the address that receives the export
    int64_t from_time{};
    int64_t to_time{}; // the period, Unix time
    bool trade_record_check{};
    bool diamond_statement_check{};
    bool union_data_check{};
    WIRE_FIELDS(club_no, email, from_time, to_time, trade_record_check, diamond_statement_check, union_data_check)
};

struct P_Club_Export_Step1_RES : Message<lcs_club::Club_Export_Step1_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t export_num{}; // handed to the web operation that sends the e-mail
    int64_t jewel_balance{};
    int32_t jewel_seq{};
    WIRE_FIELDS(errCd, club_no, export_num, jewel_balance, jewel_seq)
};
