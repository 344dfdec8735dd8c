/*
 * Lays out the plain data structs that client and server exchange in start, change and end steps.
 * A start request opens a stream, its answer gives only an error code and the echoed address, and
 * the rows or figures come in change messages until an end request closes the stream. Blind levels
 * differ: one request brings one answer. Message ties a struct to its number in lcs_tgm, and
 * WIRE_FIELDS names the members in declaration order, so a new member has to go into both the
 * struct and that list, at the place the server uses too.
 */
#pragma once

// The sit-and-go list, and the information streams of one sit-and-go, which is addressed by its tournament number and
// its table number together.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"
#include "protocol/ids/lcs_tgm.h"
#include "protocol/tournament/TournamentEnums.h"
#include "protocol/tournament/TournamentRecords.h"

// Settings and running figures travel together here, whereas a multi-table tournament splits them
// into a Data and an Update_Data record. The record holds neither tournament nor table number;
// P_SNG_Detail_Change_INFO supplies both around it.
struct P_SNG_Detail_Info {
    _e_state state{};
    int32_t remain_players{};
    int32_t reg_players{};
    WString name;
    int64_t buyin{};
    int64_t fee{};
    int64_t start_chips{};
    _e_si_no si_no{};
    _e_bliend_up_speed speed{};
    int32_t rebuy_cnt{};
    int64_t addon_chips{};
    int32_t break_times{};
    int64_t avg_chips{};
    int32_t time_start{}; // Unix time
    int32_t Blinds_up{};  // seconds per blind level
    int64_t prize_pool{};
    WIRE_FIELDS(state, remain_players, reg_players, name, buyin, fee, start_chips, si_no, speed, rebuy_cnt, addon_chips,
                break_times, avg_chips, time_start, Blinds_up, prize_pool)
};

// One ranked player. Unlike the multi-table record, it carries the name as ASCII.
struct P_SNG_Rank_Change {
    QString user_name;
    QString flag; // country flag key
    int32_t ranking{};
    int64_t stack{};
    WIRE_FIELDS(user_name, flag, ranking, stack)
};

// --- Sit-and-go list stream ---

struct P_SNG_List_Start_REQ : Message<lcs_tgm::SNG_List_Start_REQ> {
    // The rows wanted. P_SNG_List_Change_INFO carries s_idx and e_idx again, so its rows can be
    // placed without remembering this request.
    int32_t s_idx{};
    int32_t e_idx{};
    // 15 is 1 + 2 + 4 + 8, so an untouched request asks for every buy-in range. It is a plain
    // integer because a scoped enum has no built-in | operator; the ranges 1 and 4 together make
    // 5.
    uint8_t buyin = 15;                   // bits of _e_filter_SNG_buyin
    // 3 is 1 + 2, Hold'em and Omaha together; 2 alone asks for Omaha.
    uint8_t tour_game_type = 3;           // bits of _e_filter_tour_game_type
    std::vector<int32_t> tournament_list; // the numbers of the tournaments the player is registered in
    WIRE_FIELDS(s_idx, e_idx, buyin, tour_game_type, tournament_list)
};

// Holds no rows, so success here only means that the stream is open.
struct P_SNG_List_Start_RES : Message<lcs_tgm::SNG_List_Start_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_SNG_List_Change_INFO : Message<lcs_tgm::SNG_List_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t s_idx{};
    int32_t e_idx{};
    // Kept apart from the size of datas, which covers only the rows from s_idx to e_idx.
    int32_t total_cnt{};
    bool is_view_none{};
    std::vector<_s_list_info> datas;
    WIRE_FIELDS(errCd, s_idx, e_idx, total_cnt, is_view_none, datas)
};

// The only end request with no placeholder field.
struct P_SNG_List_End_REQ : Message<lcs_tgm::SNG_List_End_REQ> {
    WIRE_FIELDS()
};

struct P_SNG_List_End_RES : Message<lcs_tgm::SNG_List_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- Detail stream ---

struct P_SNG_Detail_Start_REQ : Message<lcs_tgm::SNG_Detail_Start_REQ> {
    // Neither number is enough alone: sit-and-gos with the same tour_no are told apart by
    // table_no.
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

// Brings no figures, unlike P_MTT_Detail_Info_RES; the first ones come with
// P_SNG_Detail_Change_INFO.
struct P_SNG_Detail_Start_RES : Message<lcs_tgm::SNG_Detail_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

struct P_SNG_Detail_Change_INFO : Message<lcs_tgm::SNG_Detail_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t rank{};
    P_SNG_Detail_Info data;
    WIRE_FIELDS(errCd, tour_no, table_no, rank, data)
};

struct P_SNG_Detail_End_REQ : Message<lcs_tgm::SNG_Detail_End_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

struct P_SNG_Detail_End_RES : Message<lcs_tgm::SNG_Detail_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

// --- Prize stream ---

struct P_SNG_Prize_Start_REQ : Message<lcs_tgm::SNG_Prize_Start_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    WIRE_FIELDS(tour_no, table_no, s_idx, e_idx)
};

struct P_SNG_Prize_Start_RES : Message<lcs_tgm::SNG_Prize_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

// The first seven fields match P_MTT_Prize_Change_INFO in order and type, but that message has
// more fields before datas, so one cannot be decoded as the other.
struct P_SNG_Prize_Change_INFO : Message<lcs_tgm::SNG_Prize_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    int64_t prize_pool{};
    std::vector<_s_prize_info> datas;
    WIRE_FIELDS(errCd, tour_no, table_no, s_idx, e_idx, total_cnt, prize_pool, datas)
};

struct P_SNG_Prize_End_REQ : Message<lcs_tgm::SNG_Prize_End_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

struct P_SNG_Prize_End_RES : Message<lcs_tgm::SNG_Prize_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

// --- Ranking stream ---

struct P_SNG_Ranking_Start_REQ : Message<lcs_tgm::SNG_Ranking_Start_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    // The ranking is the only stream in this header whose request has to state this.
    bool is_club{}; // the tournament belongs to a club
    WIRE_FIELDS(tour_no, table_no, s_idx, e_idx, is_club)
};

struct P_SNG_Ranking_Start_RES : Message<lcs_tgm::SNG_Ranking_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

struct P_SNG_Ranking_Change_INFO : Message<lcs_tgm::SNG_Ranking_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    std::vector<P_SNG_Rank_Change> datas;
    WIRE_FIELDS(errCd, tour_no, table_no, s_idx, e_idx, total_cnt, datas)
};

// Takes the address without the row range, so it ends the stream for the sit-and-go as a whole.
struct P_SNG_Ranking_End_REQ : Message<lcs_tgm::SNG_Ranking_End_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

struct P_SNG_Ranking_End_RES : Message<lcs_tgm::SNG_Ranking_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

// --- Blind levels ---

struct P_SNG_Blinds_REQ : Message<lcs_tgm::SNG_Blinds_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

// The levels come in one answer, with no range and no end request. It lacks the pause level and
// step depth that P_MTT_Blinds_Start_RES adds for multi-day tournaments.
struct P_SNG_Blinds_RES : Message<lcs_tgm::SNG_Blinds_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    std::vector<_s_blind> datas;
    WIRE_FIELDS(errCd, tour_no, table_no, datas)
};
