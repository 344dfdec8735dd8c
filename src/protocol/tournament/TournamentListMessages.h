#pragma once

// The lobby's tournament lists. A start request subscribes to the rows s_idx to e_idx; the server answers, then pushes
// those rows whenever they change, until the end request.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_tgm.h"
#include "protocol/tournament/TournamentRecords.h"

// --- Multi-table list stream ---

struct P_MTT_Lists_Start_REQ : Message<lcs_tgm::MTT_Lists_Start_REQ> {
    int32_t s_idx{};
    int32_t e_idx{};
    uint8_t mtt_filter = 1;               // a value of _e_filter_mtt_my_result
    uint8_t buy_in = 15;                  // bits of _e_filter_MTT_buyin
    uint8_t mtt_type = 3;                 // bits of _e_filter_MTT_type
    uint8_t tour_game_type = 3;           // bits of _e_filter_tour_game_type
    std::vector<int32_t> tournament_list; // the player's tournaments when mtt_filter is 2, else empty
    std::vector<int32_t> join_list;       // the tournaments the player is registered in
    WIRE_FIELDS(s_idx, e_idx, mtt_filter, buy_in, mtt_type, tour_game_type, tournament_list, join_list)
};

struct P_MTT_Lists_Start_RES : Message<lcs_tgm::MTT_Lists_Start_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_MTT_Lists_Change_INFO : Message<lcs_tgm::MTT_Lists_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{}; // rows in the whole list
    bool is_view_none{};
    SignedCountList<_s_list_info> datas;
    WIRE_FIELDS(errCd, s_idx, e_idx, total_cnt, is_view_none, datas)
};

struct P_MTT_Lists_End_REQ : Message<lcs_tgm::MTT_Lists_End_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_MTT_Lists_End_RES : Message<lcs_tgm::MTT_Lists_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- Tag list stream ---

struct P_MTT_Tour_Tag_Start_REQ : Message<lcs_tgm::MTT_Tour_Tag_Start_REQ> {
    int32_t s_idx{};
    int32_t e_idx{};
    std::vector<int32_t> tag_list; // the live event's distinct tag numbers
    WIRE_FIELDS(s_idx, e_idx, tag_list)
};

struct P_MTT_Tour_Tag_Start_RES : Message<lcs_tgm::MTT_Tour_Tag_Start_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_MTT_Tour_Tag_Change_Info : Message<lcs_tgm::MTT_Tour_Tag_Change_Info> {
    _e_lcs_err_t errCd{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    std::vector<_s_list_info> datas;
    WIRE_FIELDS(errCd, s_idx, e_idx, total_cnt, datas)
};

struct P_MTT_Tour_Tag_Start_End_REQ : Message<lcs_tgm::MTT_Tour_Tag_Start_End_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_MTT_Tour_Tag_Start_End_RES : Message<lcs_tgm::MTT_Tour_Tag_Start_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- Tournament creation ---

// No screen sends this request.
struct P_MTT_Tour_Create_REQ : Message<lcs_tgm::MTT_Tour_Create_REQ> {
    int32_t minute{};
    WIRE_FIELDS(minute)
};

// --- Recommended list stream ---

struct P_MTT_Recommended_REQ : Message<lcs_tgm::MTT_Recommended_REQ> {
    int32_t s_idx{};
    int32_t e_idx{};
    WIRE_FIELDS(s_idx, e_idx)
};

struct P_MTT_Recommended_RES : Message<lcs_tgm::MTT_Recommended_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_MTT_Recommended_Change_INFO : Message<lcs_tgm::MTT_Recommended_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    SignedCountList<_s_list_info> datas;
    WIRE_FIELDS(errCd, s_idx, e_idx, total_cnt, datas)
};

struct P_MTT_Recommended_End_REQ : Message<lcs_tgm::MTT_Recommended_End_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_MTT_Recommended_End_RES : Message<lcs_tgm::MTT_Recommended_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- Lobby banner ---

struct P_MTT_Lobby_Banner_REQ : Message<lcs_tgm::MTT_Lobby_Banner_REQ> {
    int32_t tour_no{}; // the tournament of the tapped banner
    WIRE_FIELDS(tour_no)
};

// Valid only when tour_no equals data.tournament_id.
struct P_MTT_Lobby_Banner_RES : Message<lcs_tgm::MTT_Lobby_Banner_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    _s_list_info data;
    WIRE_FIELDS(errCd, tour_no, data)
};

// --- Live-event list stream ---

struct P_MTT_Live_Event_Lists_Start_REQ : Message<lcs_tgm::MTT_Live_Event_Lists_Start_REQ> {
    int32_t group_no{}; // the live event's group number
    WIRE_FIELDS(group_no)
};

struct P_MTT_Live_Event_Lists_Start_RES : Message<lcs_tgm::MTT_Live_Event_Lists_Start_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_MTT_Live_Event_Lists_Change_INFO : Message<lcs_tgm::MTT_Live_Event_Lists_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t group_no{};
    int32_t total_cnt{};
    std::vector<_s_list_info> datas;
    WIRE_FIELDS(errCd, group_no, total_cnt, datas)
};

struct P_MTT_Live_Event_Lists_End_REQ : Message<lcs_tgm::MTT_Live_Event_Lists_End_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_MTT_Live_Event_Lists_End_RES : Message<lcs_tgm::MTT_Live_Event_Lists_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};
