#pragma once

// Moving club chips. Chips are hundredths, jewels are whole, and each balance travels with its sequence number.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/club/ClubEnums.h"
#include "protocol/ids/lcs_club.h"

struct _s_club_counter {
    QString level;         // the viewer's role letter
    int64_t club_chip{};   // the club's own chips
    int64_t member_chip{}; // chips held by the members
    int32_t member_cnt{};
    int32_t comm{};            // the commission percentage that a send-out adds
    int32_t seq{};             // the sequence number of club_chip
    int64_t club_agent_chip{}; // the viewer's agent chips
    int32_t club_agent_chip_seq{};
    WIRE_FIELDS(level, club_chip, member_chip, member_cnt, comm, seq, club_agent_chip, club_agent_chip_seq)
};

struct _s_club_member {
    int64_t user_no{};
    int64_t order_value{};      // the value of the requested sort key
    int64_t order_value_date{}; // the instant shown when sorted by last login
    WString user_name;
    QString country_code;
    QString level; // role letter
    QString user_image;
    QString uid; // public id
    WIRE_FIELDS(user_no, order_value, order_value_date, user_name, country_code, level, user_image, uid)
};

struct _s_club_member_sel {
    int64_t user_no{};
    int64_t club_chip{}; // the member's chips
    WString user_name;
    QString user_image;
    QString uid;
    WIRE_FIELDS(user_no, club_chip, user_name, user_image, uid)
};

struct _s_club_sendout_claimback_data {
    int32_t club_no{};
    QString user_no_list; // user numbers joined by ","
    int64_t chip{};
    WIRE_FIELDS(club_no, user_no_list, chip)
};

struct _s_club_agent_sendout_claimback_data {
    int32_t club_no{};
    int64_t agent_no{};
    int64_t chip{};
    WIRE_FIELDS(club_no, agent_no, chip)
};

// --- Jewel-to-chip exchange ---

struct P_Club_Exchange_Jewel_Chip_REQ : Message<lcs_club::Club_Exchange_Jewel_Chip_REQ> {
    int32_t club_no{};
    int64_t jewel{}; // jewels to spend, whole
    int64_t chip{};  // the club chips expected for them, in hundredths
    WIRE_FIELDS(club_no, jewel, chip)
};

struct P_Club_Exchange_Jewel_Chip_RES : Message<lcs_club::Club_Exchange_Jewel_Chip_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t jewel_per{}; // the rate applied
    int64_t jewel{};     // jewels used
    int64_t chip{};      // chips received
    int64_t jewel_balance{};
    int32_t jewel_seq{};
    int64_t club_chip_balance{};
    int32_t club_chip_seq{};
    WIRE_FIELDS(errCd, club_no, jewel_per, jewel, chip, jewel_balance, jewel_seq, club_chip_balance, club_chip_seq)
};

struct P_Club_Jewel_Exchange_Before_REQ : Message<lcs_club::Club_Jewel_Exchange_Before_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Jewel_Exchange_Before_RES : Message<lcs_club::Club_Jewel_Exchange_Before_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t per{}; // club chips per jewel
    WIRE_FIELDS(errCd, club_no, per)
};

// --- Chip counter and member list ---

struct P_Club_Counter_Main_REQ : Message<lcs_club::Club_Counter_Main_REQ> {
    int32_t club_no{};
    QString orderfield;  // the sort key: "chip", "fee", "rb", "rbs", "acc", "round" or "login"
    uint8_t order{};     // 1 ascending, 2 descending
    int32_t page_rows{}; // 40
    int32_t page{};      // from 1
    QString search;      // nickname filter, empty for all
    WIRE_FIELDS(club_no, orderfield, order, page_rows, page, search)
};

struct P_Club_Counter_Main_RES : Message<lcs_club::Club_Counter_Main_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    QString orderfield; // the sort key of the request
    _s_club_counter counter_data;
    std::vector<_s_club_member> member_data_list;
    WIRE_FIELDS(errCd, club_no, orderfield, counter_data, member_data_list)
};

// --- Send-out and claim-back to members ---

// Asks for the selected members' balances, as Club_Counter_Send_Out_REQ or Club_Counter_Claim_Back_REQ.
struct P_Club_Counter_Send_Out_REQ : Message<lcs_club::Club_Counter_Send_Out_REQ> {
    int32_t club_no{};
    QString usernamelist; // the selected members' user numbers joined by ","
    WIRE_FIELDS(club_no, usernamelist)
};

// One body for two messages: Club_Counter_Send_Out_RES and Club_Counter_Claim_Back_RES.
struct P_Club_Counter_Send_Out_RES : Message<lcs_club::Club_Counter_Send_Out_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    std::vector<_s_club_member_sel> list;
    WIRE_FIELDS(errCd, club_no, list)
};

struct P_Club_Send_Out_Confirm_REQ : Message<lcs_club::Club_Send_Out_Confirm_REQ> {
    _s_club_sendout_claimback_data data; // chip is the amount for each member
    WIRE_FIELDS(data)
};

struct P_Club_Send_Out_Confirm_RES : Message<lcs_club::Club_Send_Out_Confirm_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t club_chip_balance{};
    int32_t club_chip_seq{}; // the sender's balance after the send-out
    WIRE_FIELDS(errCd, club_no, club_chip_balance, club_chip_seq)
};

struct P_Club_ClaimBack_Confirm_REQ : Message<lcs_club::Club_ClaimBack_Confirm_REQ> {
    _s_club_sendout_claimback_data data; // chip is taken from each member; 0 takes everything
    WIRE_FIELDS(data)
};

// errCd 1 is a partial success: the balance is valid and userlist names the members that were skipped.
struct P_Club_ClaimBack_Confirm_RES : Message<lcs_club::Club_ClaimBack_Confirm_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t balance{};
    int32_t balance_seq{}; // the club's chips after the claim-back
    std::vector<QString> userlist;
    WIRE_FIELDS(errCd, club_no, balance, balance_seq, userlist)
};

// --- Send-out and claim-back between the club and an agent ---

struct P_Club_Send_Out_Agent_Confirm_REQ : Message<lcs_club::Club_Send_Out_Agent_Confirm_REQ> {
    _s_club_agent_sendout_claimback_data data;
    WIRE_FIELDS(data)
};

struct P_Club_Send_Out_Agent_Confirm_RES : Message<lcs_club::Club_Send_Out_Agent_Confirm_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t agent_no{};
    int64_t balance{};
    int32_t balance_seq{};
    WIRE_FIELDS(errCd, club_no, agent_no, balance, balance_seq)
};

struct P_Club_ClaimBack_Agent_Confirm_REQ : Message<lcs_club::Club_ClaimBack_Agent_Confirm_REQ> {
    _s_club_agent_sendout_claimback_data data; // chip 0 takes the agent's whole balance
    WIRE_FIELDS(data)
};

struct P_Club_ClaimBack_Agent_Confirm_RES : Message<lcs_club::Club_ClaimBack_Agent_Confirm_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t agent_no{};
    int64_t club_chip_balance{};
    int32_t club_chip_balance_seq{};
    WIRE_FIELDS(errCd, club_no, agent_no, club_chip_balance, club_chip_balance_seq)
};

struct P_Club_Get_AgentChip_REQ : Message<lcs_club::Club_Get_AgentChip_REQ> {
    int32_t club_no{};
    int64_t agent_no{};
    WIRE_FIELDS(club_no, agent_no)
};

struct P_Club_Get_AgentChip_RES : Message<lcs_club::Club_Get_AgentChip_RES> {
    int32_t club_no{};
    int64_t agent_no{};
    int64_t chip{};
    WIRE_FIELDS(club_no, agent_no, chip)
};

// --- The player's own club chips ---

struct P_Club_Get_Balance_UserChip_REQ : Message<lcs_club::Club_Get_Balance_UserChip_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Get_Balance_UserChip_RES : Message<lcs_club::Club_Get_Balance_UserChip_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t club_chip{};
    int32_t club_chip_seq{};
    WIRE_FIELDS(errCd, club_no, club_chip, club_chip_seq)
};

// The player's own chips in the club changed.
struct P_Club_Send_Out_ClaimBack_INFO : Message<lcs_club::Club_Send_Out_ClaimBack_INFO> {
    club_send_out_claimback type{};
    int32_t club_no{};
    int64_t balance{};
    int32_t balance_seq{};
    WIRE_FIELDS(type, club_no, balance, balance_seq)
};
