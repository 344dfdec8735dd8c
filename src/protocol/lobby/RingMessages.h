/*
 * Carries three lobby subscriptions (ring tables, the players of one table, and stake groups), the
 * request for a game server, and the configuration behind recommendations. In each subscription
 * the Start answer only accepts or refuses, and the rows come in separate Change_INFO messages. To
 * sit down through a stake group, the client sends the group's option number in
 * P_RingGame_GS_Info_REQ and gets the address of the server to join.
 */
#pragma once

// The ring-game lobby. A list is a subscription: Start_REQ names a window of rows, Change_INFO pushes them until
// End_REQ.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_msg.h"
#include "protocol/ids/lcs_ring.h"
#include "protocol/lobby/LobbyRecords.h"

struct P_Game_Option_List_INFO : Message<lcs_ring::Game_Option_List_INFO> {
    std::vector<P_Ring_Game_Option> _gameOptionList;
    WIRE_FIELDS(_gameOptionList)
};

struct P_RingGame_Table_Info_Start_REQ : Message<lcs_ring::RingGame_Table_Info_Start_REQ> {
    // s_idx and e_idx are positions in the filtered list, not table numbers, so the same pair can
    // cover other tables once a filter changes.
    int32_t s_idx{};
    int32_t e_idx{};
    _e_si_no si_no{};
    // A single choice, whereas the next two filters are bit sets that can combine several choices.
    uint8_t filter_hide = 1;   // one _e_filter_hide value
    // The default 3 is binary 11, so the two lowest bits are both set. The meaning of the bits
    // depends on the game, which is why si_no must be set to match.
    uint8_t filter_player = 3; // _e_filter_player_NLH_PLO or _e_filter_player_OFC bits
    uint8_t filter_ofc{};      // _e_filter_OFC_gametype bits
    WIRE_FIELDS(s_idx, e_idx, si_no, filter_hide, filter_player, filter_ofc)
};

struct P_RingGame_Table_Info_Start_RES : Message<lcs_ring::RingGame_Table_Info_Start_RES> {
    _e_lcs_err_t errorCode{};
    int32_t s_idx{};
    int32_t e_idx{};
    _e_si_no si_no{};
    WIRE_FIELDS(errorCode, s_idx, e_idx, si_no)
};

struct P_RingGame_Table_Change_INFO : Message<lcs_ring::RingGame_Table_Change_INFO> {
    int32_t s_idx{};
    int32_t e_idx{};
    // Can be far larger than add_list: with 250 matching tables and a window of 20 rows, it is
    // 250. Size a scroll range from this and not from the rows received.
    int32_t total_cnt{}; // rows in the whole filtered list
    int32_t recommend_table_no{};
    bool is_view_none{};
    std::vector<_s_table_view_data> add_list;
    WIRE_FIELDS(s_idx, e_idx, total_cnt, recommend_table_no, is_view_none, add_list)
};

struct P_RingGame_Table_Info_End_REQ : Message<lcs_ring::RingGame_Table_Info_End_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_RingGame_Table_Info_End_RES : Message<lcs_ring::RingGame_Table_Info_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// Subscribes to one table by its number, with no window, because the rows are the players seated
// there.
struct P_RingGame_Table_detail_Info_Start_REQ : Message<lcs_ring::RingGame_Table_detail_Info_Start_REQ> {
    int32_t table_no{};
    WIRE_FIELDS(table_no)
};

struct P_RingGame_Table_detail_Info_Start_RES : Message<lcs_ring::RingGame_Table_detail_Info_Start_RES> {
    _e_lcs_err_t errorCode{};
    int32_t table_no{};
    WIRE_FIELDS(errorCode, table_no)
};

struct P_RingGame_Table_detail_Change_INFO : Message<lcs_ring::RingGame_Table_detail_Change_INFO> {
    // Tells which table the players belong to, so an update for a table viewed earlier can be
    // recognised and dropped.
    int32_t table_no{};
    std::vector<_s_table_view_user_data> list;
    WIRE_FIELDS(table_no, list)
};

struct P_RingGame_Table_detail_Info_End_REQ : Message<lcs_ring::RingGame_Table_detail_Info_End_REQ> {
    // No table number is sent, so the message cannot single out one of several detail
    // subscriptions.
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_RingGame_Table_detail_Info_End_RES : Message<lcs_ring::RingGame_Table_detail_Info_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_RingGame_Group_Info_Start_REQ : Message<lcs_ring::RingGame_Group_Info_Start_REQ> {
    int32_t s_idx{};
    int32_t e_idx{};
    _e_si_no si_no{};
    WIRE_FIELDS(s_idx, e_idx, si_no)
};

struct P_RingGame_Group_Info_Start_RES : Message<lcs_ring::RingGame_Group_Info_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t s_idx{};
    int32_t e_idx{};
    _e_si_no si_no{};
    WIRE_FIELDS(errCd, s_idx, e_idx, si_no)
};

struct P_RingGame_Group_Change_INFO : Message<lcs_ring::RingGame_Group_Change_INFO> {
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    // Rows are stake groups, not tables; game_option_No in a row is what P_RingGame_GS_Info_REQ
    // takes as gameOptinNo.
    std::vector<_s_p_group_view_data> add_list;
    WIRE_FIELDS(s_idx, e_idx, total_cnt, add_list)
};

struct P_RingGame_Group_Info_End_REQ : Message<lcs_ring::RingGame_Group_Info_End_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_RingGame_Group_Info_End_RES : Message<lcs_ring::RingGame_Group_Info_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// Asks for a game server that seats the player in a stake group.
struct P_RingGame_GS_Info_REQ : Message<lcs_ring::RingGame_GS_Info_REQ> {
    _e_si_no si_no{};
    int32_t gameOptinNo{};
    int32_t relay_client_key{}; // the table slot
    WIRE_FIELDS(si_no, gameOptinNo, relay_client_key)
};

struct P_RingGame_GS_Info_RES : Message<lcs_ring::RingGame_GS_Info_RES> {
    _e_lcs_err_t errCd{};
    int32_t gameOptinNo{};
    QString ip;
    int32_t port{};
    // Returned with the answer so that it reaches the slot that asked. If slots 0 and 1 both
    // request a server, the key decides which of them opens the connection to ip and port.
    int32_t relay_client_key{}; // the table slot
    WIRE_FIELDS(errCd, gameOptinNo, ip, port, relay_client_key)
};

// For each game, the first section whose range_max_chip exceeds the player's gold is recommended.
struct P_RingGame_Recommend_Config_INFO : Message<lcs_msg::RingGame_Recommend_Config_INFO> {
    // The message id comes from lcs_msg, unlike the other messages here, which use lcs_ring.
    struct Reco_Data {
        struct Section_Data {
            // An exclusive upper bound, so the sections must be in ascending order. With bounds
            // 10000 and 50000, gold of 9999 takes the first section, 10000 takes the second, and
            // 50000 matches neither.
            int64_t range_max_chip{};
            int32_t game_option_No{};
            int64_t min_buyin{};
            int32_t sb{};
            int32_t bb{};
            WIRE_FIELDS(range_max_chip, game_option_No, min_buyin, sb, bb)
        };

        _e_si_no si_no{};
        std::vector<Section_Data> sectionDataList;
        WIRE_FIELDS(si_no, sectionDataList)
    };

    std::vector<Reco_Data> recoDataList;
    WIRE_FIELDS(recoDataList)
};
