/*
 * Plain data bodies for a club's dealings with a union: deciding on applicants, looking through
 * the clubs in it, granting the right to create tables, and removing, leaving or disbanding. Each
 * struct takes its message id from the Message base and names its members again in WIRE_FIELDS, in
 * the order they are declared. A typical path starts with a list answer, takes club_no from one of
 * its rows and sends that number back as target_club_no in a detail, decision or removal request.
 * P_Club_Union_INFO is the exception to the request and answer pairs, since it has no request
 * here.
 */
#pragma once

// Unions, whose clubs play at common tables. club_no is the asking club, and answers echo it.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/club/ClubEnums.h"
#include "protocol/ids/lcs_club.h"

// One listed club. Its club_no is that club's own number, not the asking club's number that stands
// beside the list in the answer. The applicant list, the member list and the member detail share
// this layout, so a changed field alters all three answers.
struct _s_union_club_data {
    int32_t club_no{};
    QString club_id;
    WString club_name;
    QString club_img; // the club's mark image
    WIRE_FIELDS(club_no, club_id, club_name, club_img)
};

struct _s_union_club_detail_data {
    _s_union_club_data data;
    int32_t member_cnt{};
    int64_t operating_chips{};
    int32_t hands_cnt{};
    // Signed, so a net loss fits as a negative number.
    int64_t winloss{};
    uint8_t create_table{}; // 1: the club may create union tables
    WIRE_FIELDS(data, member_cnt, operating_chips, hands_cnt, winloss, create_table)
};

struct P_Club_Union_CreateGame_REQ : Message<lcs_club::Club_Union_CreateGame_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

// errCd 1: a union game may be created; 0: only a game of the club itself.
struct P_Club_Union_CreateGame_RES : Message<lcs_club::Club_Union_CreateGame_RES> {
    // Here the value picks the kind of game that may be created, so 1 must not be handled as a
    // failure. A default-constructed answer holds 0, which means a club game only.
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t break_time_start_time{};
    int32_t break_time_interval_time{}; // the club's break-time settings, kept for game creation
    WIRE_FIELDS(errCd, club_no, break_time_start_time, break_time_interval_time)
};

// The club's union status changed.
struct P_Club_Union_INFO : Message<lcs_club::Club_Union_INFO> {
    int32_t club_no{};
    // Tells only what kind of change took place. The union's number, name and id are not in this
    // message; P_Club_Union_Info_RES carries them.
    _e_union_info_type info_type{};
    WIRE_FIELDS(club_no, info_type)
};

struct P_Club_Union_Applicant_REQ : Message<lcs_club::Club_Union_Applicant_REQ> {
    int32_t club_no{}; // the asking club
    WIRE_FIELDS(club_no)
};

struct P_Club_Union_Applicant_RES : Message<lcs_club::Club_Union_Applicant_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    // Also empty in a default-constructed answer, so read errCd before taking an empty list to
    // mean that no club has applied.
    std::vector<_s_union_club_data> list_data;
    WIRE_FIELDS(errCd, club_no, list_data)
};

// When club 12 accepts club 57, club_no is 12 and target_club_no is 57. Both are int32_t, so the
// compiler does not notice if they are swapped.
struct P_Club_Union_Applicant_Approve_REQ : Message<lcs_club::Club_Union_Applicant_Approve_REQ> {
    int32_t club_no{};
    int32_t target_club_no{}; // the applying club
    WIRE_FIELDS(club_no, target_club_no)
};

struct P_Club_Union_Applicant_Approve_RES : Message<lcs_club::Club_Union_Applicant_Approve_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t target_club_no{};
    WIRE_FIELDS(errCd, club_no, target_club_no)
};

// Has the same fields as the approval, so only the message id tells the two decisions apart.
struct P_Club_Union_Applicant_Reject_REQ : Message<lcs_club::Club_Union_Applicant_Reject_REQ> {
    int32_t club_no{};
    int32_t target_club_no{};
    WIRE_FIELDS(club_no, target_club_no)
};

struct P_Club_Union_Applicant_Reject_RES : Message<lcs_club::Club_Union_Applicant_Reject_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t target_club_no{};
    WIRE_FIELDS(errCd, club_no, target_club_no)
};

// Withdraws the club's own application.
struct P_Club_Union_Join_Cancel_REQ : Message<lcs_club::Club_Union_Join_Cancel_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Union_Join_Cancel_RES : Message<lcs_club::Club_Union_Join_Cancel_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

struct P_Club_Union_Member_REQ : Message<lcs_club::Club_Union_Member_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Union_Member_RES : Message<lcs_club::Club_Union_Member_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    std::vector<_s_union_club_data> list_data;
    WIRE_FIELDS(errCd, club_no, list_data)
};

struct P_Club_Union_Member_Detail_REQ : Message<lcs_club::Club_Union_Member_Detail_REQ> {
    int32_t club_no{};
    int32_t target_club_no{};
    WIRE_FIELDS(club_no, target_club_no)
};

struct P_Club_Union_Member_Detail_RES : Message<lcs_club::Club_Union_Member_Detail_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t target_club_no{};
    _s_union_club_detail_data data;
    WIRE_FIELDS(errCd, club_no, target_club_no, data)
};

struct P_Club_Union_Info_REQ : Message<lcs_club::Club_Union_Info_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Union_Info_RES : Message<lcs_club::Club_Union_Info_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t union_no{};
    WString union_name;
    QString union_id;
    // Describes the player, while union_master describes the club. A manager in the club that
    // created the union gets "M" with union_master 1; the master of a club that joined later gets
    // "S" with 0.
    QString type;           // the player's role letter: "S" master, "M" manager
    uint8_t union_master{}; // 1: this club created the union
    int32_t union_req{};    // pending applications, shown as a badge
    WIRE_FIELDS(errCd, club_no, union_no, union_name, union_id, type, union_master, union_req)
};

struct P_Club_Union_Auth_CreateTable_REQ : Message<lcs_club::Club_Union_Auth_CreateTable_REQ> {
    int32_t club_no{};
    int32_t target_club_no{};
    // The wanted state rather than a toggle, so repeating a request asks for the same result. It
    // defaults to 0, so a sender that forgets to set it asks for withdrawal.
    uint8_t unionall{}; // 1 granted, 0 withdrawn
    WIRE_FIELDS(club_no, target_club_no, unionall)
};

struct P_Club_Union_Auth_CreateTable_RES : Message<lcs_club::Club_Union_Auth_CreateTable_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t target_club_no{};
    uint8_t unionall{}; // the right now in force
    WIRE_FIELDS(errCd, club_no, target_club_no, unionall)
};

struct P_Club_Union_RemoveClub_REQ : Message<lcs_club::Club_Union_RemoveClub_REQ> {
    int32_t club_no{};
    int32_t target_club_no{};
    WIRE_FIELDS(club_no, target_club_no)
};

struct P_Club_Union_RemoveClub_RES : Message<lcs_club::Club_Union_RemoveClub_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t target_club_no{};
    WIRE_FIELDS(errCd, club_no, target_club_no)
};

// Has no target_club_no, because the asking club is itself the one that leaves;
// P_Club_Union_RemoveClub_REQ names another club.
struct P_Club_Union_LeaveClub_REQ : Message<lcs_club::Club_Union_LeaveClub_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Union_LeaveClub_RES : Message<lcs_club::Club_Union_LeaveClub_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

// Asks whether the union may be disbanded.
struct P_Club_Union_Disband_Step1_REQ : Message<lcs_club::Club_Union_Disband_Step1_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Union_Disband_Step1_RES : Message<lcs_club::Club_Union_Disband_Step1_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

struct P_Club_Union_Disband_Step2_REQ : Message<lcs_club::Club_Union_Disband_Step2_REQ> {
    int32_t club_no{};
    // Step 1's answer brings no union id, so the sender needs it from elsewhere;
    // P_Club_Union_Info_RES has one. This is the text id, not the numeric union_no.
    QString union_id;
    WIRE_FIELDS(club_no, union_id)
};

struct P_Club_Union_Disband_Step2_RES : Message<lcs_club::Club_Union_Disband_Step2_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    QString union_id;
    WIRE_FIELDS(errCd, club_no, union_id)
};
