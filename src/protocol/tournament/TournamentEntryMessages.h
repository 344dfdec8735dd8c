#pragma once

// Registering for, entering and watching a tournament, tickets, and the notices that reach the lobby.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"
#include "protocol/ids/lcs_tgm.h"
#include "protocol/tournament/TournamentEnums.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentRecords.h"

// One ticket of the ticket box.
struct P_Ticket_List {
    int32_t _ticket_no{};
    WString _ticket_name;
    int32_t _ticket_cnt{};   // how many the player holds
    QString _end_date;       // expiry date as text; empty for none
    int32_t _ticket_buyin{}; // the buy-in the ticket is worth
    QString _ticket_serial;
    WIRE_FIELDS(_ticket_no, _ticket_name, _ticket_cnt, _end_date, _ticket_buyin, _ticket_serial)
};

// --- Registration and cancellation ---

struct P_MTT_Registration_REQ : Message<lcs_tgm::MTT_Registration_REQ> {
    int32_t tournament_id{};
    int32_t table_no{};         // 0 for a multi-table tournament, the table of a sit-and-go
    int32_t _cnt{};             // 1 single buy-in, 2 double buy-in
    int32_t _ticket{};          // 1 to pay with a ticket
    int32_t relay_start_time{}; // the row's start instant; -1 if it has none, 0 for a re-entry
    int32_t my_club_no{};       // the player's club for a club tournament, else 0
    int64_t relay_gc_key{};     // the slot of the table re-entered from; 0 from the lobby
    WIRE_FIELDS(tournament_id, table_no, _cnt, _ticket, relay_start_time, my_club_no, relay_gc_key)
};

struct P_MTT_Registration_RES : Message<lcs_tgm::MTT_Registration_RES> {
    _e_lcs_err_t errCd{}; // 0 registered; 1 registered pending the club host's approval
    _e_tour_type tour_type{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t club_no{};
    int32_t currency{};      // the _e_currency value of the buy-in's currency
    int64_t changeCurreny{}; // the change of that currency
    int32_t relay_start_time{};
    int64_t balance{};
    int32_t balance_seq{};
    WString tour_name;
    int32_t quick_enter_gs_no{}; // game server to enter at once, 0 for none
    _e_si_no si_no{};
    int8_t entry_no{}; // the entry this registration opens; above 1 for a re-entry
    int8_t re_entry_cnt{};
    int64_t relay_gc_key{}; // the table slot key given in the request
    WIRE_FIELDS(errCd, tour_type, tour_no, table_no, club_no, currency, changeCurreny, relay_start_time, balance,
                balance_seq, tour_name, quick_enter_gs_no, si_no, entry_no, re_entry_cnt, relay_gc_key)
};

struct P_MTT_Registration_Cancel_REQ : Message<lcs_tgm::MTT_Registration_Cancel_REQ> {
    int32_t _tournament_id{};
    int32_t _table_no{}; // 0 for a multi-table tournament
    WIRE_FIELDS(_tournament_id, _table_no)
};

struct P_MTT_Registration_Cancel_RES : Message<lcs_tgm::MTT_Registration_Cancel_RES> {
    _e_lcs_err_t errCd{};
    _e_tour_type tour_type{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t club_no{};
    int32_t currency{}; // as in the registration answer
    int64_t changeCurreny{};
    int64_t balance{};
    int32_t balance_seq{};
    WString tour_name;
    WIRE_FIELDS(errCd, tour_type, tour_no, table_no, club_no, currency, changeCurreny, balance, balance_seq, tour_name)
};

// --- Ticket check before a buy-in ---

struct P_Buyin_Ticket_Check_REQ : Message<lcs_tgm::Buyin_Ticket_Check_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    int32_t cnt{}; // the screens send 1
    WIRE_FIELDS(tour_no, table_no, cnt)
};

struct P_Buyin_Ticket_Check_RES : Message<lcs_tgm::Buyin_Ticket_Check_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t cnt{};
    int32_t result{}; // the player's tickets for this buy-in
    WIRE_FIELDS(errCd, tour_no, table_no, cnt, result)
};

// --- Entering and watching ---

struct P_MTT_Tour_Enter_REQ : Message<lcs_tgm::MTT_Tour_Enter_REQ> {
    int32_t _tour_no{};
    int32_t relay_client_key{}; // the table slot key chosen for the table to watch
    WIRE_FIELDS(_tour_no, relay_client_key)
};

// On success the client opens a tunnel to ip and port under the echoed key.
struct P_MTT_Tour_Enter_RES : Message<lcs_tgm::MTT_Tour_Enter_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    QString ip; // game-server address
    int32_t port{};
    int32_t relay_client_key{}; // the slot key of the request
    WIRE_FIELDS(errCd, tour_no, ip, port, relay_client_key)
};

// The server's order to join a starting tournament.
struct P_MTT_Tour_Enter_CMD : Message<lcs_tgm::MTT_Tour_Enter_CMD> {
    _e_tour_type tour_type{};
    int32_t tour_no{};
    int32_t table_no{};
    _e_si_no si_no{};
    int32_t gs_no{};      // game server
    bool is_baro_enter{}; // enter at once, without the start popup
    WString tour_name;
    WIRE_FIELDS(tour_type, tour_no, table_no, si_no, gs_no, is_baro_enter, tour_name)
};

// --- Tickets ---

struct P_TicketBox_REQ : Message<lcs_tgm::MTT_TicketBox_REQ> {
    int32_t _nothing{};
    WIRE_FIELDS(_nothing)
};

struct P_TicketBox_RES : Message<lcs_tgm::MTT_TicketBox_RES> {
    _e_lcs_err_t errCd{};
    std::vector<P_Ticket_List> ticket_list;
    WIRE_FIELDS(errCd, ticket_list)
};

struct P_Ticket_Tourneys_REQ : Message<lcs_tgm::MTT_Ticket_Tourneys_REQ> {
    int32_t ticket_no{}; // opens the stream of tournaments this ticket admits to
    WIRE_FIELDS(ticket_no)
};

struct P_Ticket_Tourneys_RES : Message<lcs_tgm::MTT_Ticket_Tourneys_RES> {
    _e_lcs_err_t errCd{};
    int32_t ticket_no{};
    std::vector<_s_list_info> list_data;
    WIRE_FIELDS(errCd, ticket_no, list_data)
};

struct P_MTT_Ticket_View_Lists_Change_INFO : Message<lcs_tgm::MTT_Ticket_View_Lists_Change_INFO> {
    std::vector<_s_list_info> datas; // the changed list of the open ticket
    WIRE_FIELDS(datas)
};

struct P_MTT_Ticket_View_Lists_End_REQ : Message<lcs_tgm::MTT_Ticket_View_Lists_End_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_MTT_Ticket_View_Lists_End_RES : Message<lcs_tgm::MTT_Ticket_View_Lists_End_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- Lobby notices ---

// The club host's answer to a pending registration.
struct P_Tour_Apply_INFO : Message<lcs_tgm::Tour_Apply_INFO> {
    _e_apply type{}; // approve 2, reject 1, calcel 0 the host withdrew the registration
    int32_t tour_no{};
    int32_t table_no{}; // 0 when the player is not at a table of this tournament
    int32_t club_no{};
    int64_t balance{};
    int32_t balance_seq{};
    WIRE_FIELDS(type, tour_no, table_no, club_no, balance, balance_seq)
};

// A club tournament was stopped.
struct P_Tour_Stop_INFO : Message<lcs_tgm::Tour_Stop_INFO> {
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

// A tournament was cancelled for too few players.
struct P_MTT_Crash_INFO : Message<lcs_tgm::MTT_Crash_INFO> {
    int32_t tour_no{};
    WString tour_name;
    int32_t crash_by_min_players{};
    WIRE_FIELDS(tour_no, tour_name, crash_by_min_players)
};

// --- Automatic payout table and result ranking ---

struct P_Prize_AutoPayOut_REQ : Message<lcs_tgm::Prize_AutoPayOut_REQ> {
    int32_t autopayout_no{};
    WIRE_FIELDS(autopayout_no)
};

struct P_Prize_AutoPayOut_RES : Message<lcs_tgm::Prize_AutoPayOut_RES> {
    _e_lcs_err_t errCd{};
    int32_t autopayout_no{};
    std::vector<_s_autopayout_step_1> list;
    WIRE_FIELDS(errCd, autopayout_no, list)
};

struct P_Result_Rank_REQ : Message<lcs_tgm::Result_Rank_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    WIRE_FIELDS(tour_no, table_no, s_idx, e_idx)
};

struct P_Result_Rank_RES : Message<lcs_tgm::Result_Rank_RES> {
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t my_rank{};
    int64_t my_stack{};
    std::vector<P_MTT_InGame_Rank_Change> rankChangeList;
    WIRE_FIELDS(s_idx, e_idx, my_rank, my_stack, rankChangeList)
};
