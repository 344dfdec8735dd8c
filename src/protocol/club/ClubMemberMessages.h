#pragma once

// A club's members, agents and applicants. target_no is the user number of the player concerned, amounts are hundredths
// of a club chip, and pages count from 1. Roles travel as letters: "S" master, "M" manager, "A" agent, "R" member.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_club.h"

struct _s_club_profile {
    QString user_level;         // the viewer's role letter
    QString member_level;       // the member's role letter
    WString memberupline_agent; // the member's agent
    WString member_name;
    QString member_country_code;
    QString member_img;
    WString member_memo;
    int32_t member_rakeback_per{};
    int32_t member_agent_rakeback_per{};
    QString last_login;
    int32_t member_fee{};
    int32_t member_winnings{};
    int32_t member_rakeback{};
    int32_t member_hands_play{};
    QString uid; // the member's public id
    WIRE_FIELDS(user_level, member_level, memberupline_agent, member_name, member_country_code, member_img, member_memo,
                member_rakeback_per, member_agent_rakeback_per, last_login, member_fee, member_winnings,
                member_rakeback, member_hands_play, uid)
};

struct _s_club_agent_detail {
    QString user_level;
    QString member_level;
    WString member_name;
    QString countrycode;
    QString member_img;
    int32_t member_rakeback_per{};
    int32_t member_agent_rakeback_per{};
    int64_t member_total_fee{};
    int64_t member_total_winning{};
    int64_t member_last_week_fee{};
    int64_t member_last_week_winning{};
    int64_t member_this_week_fee{};
    int64_t member_this_week_winning{};
    int32_t member_cnt{}; // members in the agent's downline
    WIRE_FIELDS(user_level, member_level, member_name, countrycode, member_img, member_rakeback_per,
                member_agent_rakeback_per, member_total_fee, member_total_winning, member_last_week_fee,
                member_last_week_winning, member_this_week_fee, member_this_week_winning, member_cnt)
};

struct _s_club_agent_members {
    int64_t user_no{};
    int64_t orderfield_value{}; // the value of the requested sort key
    int64_t last_date{};
    WString name;
    QString countrycode;
    QString level;
    QString member_img;
    QString uid;
    WIRE_FIELDS(user_no, orderfield_value, last_date, name, countrycode, level, member_img, uid)
};

struct _s_club_agent_downline_members {
    uint8_t check{}; // 1: the member belongs to this agent's downline
    int64_t user_no{};
    WString name;
    QString countrycode;
    QString member_img;
    QString uid;
    WIRE_FIELDS(check, user_no, name, countrycode, member_img, uid)
};

struct _s_club_agent_grantcredit {
    WString name;
    int32_t type{}; // 10407 chips sent to the agent, 10409 chips claimed back
    int64_t chip{};
    QString date; // shown as it comes
    WIRE_FIELDS(name, type, chip, date)
};

struct _s_club_applicants {
    int64_t user_no{};
    WString name;
    QString countrycode;
    QString img;
    WString message; // the application text
    QString uid;
    WIRE_FIELDS(user_no, name, countrycode, img, message, uid)
};

// --- Profiles and memo ---

struct P_Club_Profile_REQ : Message<lcs_club::Club_Profile_REQ> {
    int32_t club_no{};
    int64_t target_no{};
    WIRE_FIELDS(club_no, target_no)
};

struct P_Club_Profile_RES : Message<lcs_club::Club_Profile_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t target_no{};
    _s_club_profile data;
    WIRE_FIELDS(errCd, club_no, target_no, data)
};

struct P_Club_Memo_REQ : Message<lcs_club::Club_Memo_REQ> {
    int32_t club_no{};
    int64_t target_no{};
    WString memo; // the host's note on the member, read back in the profile's member_memo
    WIRE_FIELDS(club_no, target_no, memo)
};

struct P_Club_Memo_RES : Message<lcs_club::Club_Memo_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t target_no{};
    WIRE_FIELDS(errCd, club_no, target_no)
};

// --- Agents ---

struct P_Club_Agent_Detail_REQ : Message<lcs_club::Club_Agent_Detail_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the agent
    QString lastweek_from;
    QString lastweek_to; // both in UTC, "yyyy-MM-dd HH:mm:00"
    WIRE_FIELDS(club_no, target_no, lastweek_from, lastweek_to)
};

struct P_Club_Agent_Detail_RES : Message<lcs_club::Club_Agent_Detail_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int64_t agent_no{};
    _s_club_agent_detail data;
    WIRE_FIELDS(errCd, club_no, agent_no, data)
};

struct P_Club_Agent_Members_REQ : Message<lcs_club::Club_Agent_Members_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the agent
    QString order_field; // the sort key, one of "fee", "rb", "rbs", "acc", "round", "login"
    uint8_t order{};     // sort direction as the list screen keeps it, 0 or 1
    int32_t page_rows{};
    int32_t page_no{};
    QString search; // nickname filter, empty for all
    WIRE_FIELDS(club_no, target_no, order_field, order, page_rows, page_no, search)
};

struct P_Club_Agent_Members_RES : Message<lcs_club::Club_Agent_Members_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    std::vector<_s_club_agent_members> data;
    WIRE_FIELDS(errCd, club_no, data)
};

struct P_Club_Manage_Agent_DownLine_REQ : Message<lcs_club::Club_Manage_Agent_DownLine_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the agent
    int32_t page_rows{};
    int32_t page_no{};
    uint8_t onlymy{}; // 1: only the agent's own downline
    QString search;
    WIRE_FIELDS(club_no, target_no, page_rows, page_no, onlymy, search)
};

struct P_Club_Manage_Agent_DownLine_RES : Message<lcs_club::Club_Manage_Agent_DownLine_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t downline_cnt{};
    std::vector<_s_club_agent_downline_members> listdata;
    WIRE_FIELDS(errCd, club_no, downline_cnt, listdata)
};

struct P_Club_Edit_Agent_DownLine_REQ : Message<lcs_club::Club_Edit_Agent_DownLine_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the agent
    QString sel;         // every loaded row as "user,1" (in the downline) or "user,0", joined by "|"
    WIRE_FIELDS(club_no, target_no, sel)
};

struct P_Club_Edit_Agent_DownLine_RES : Message<lcs_club::Club_Edit_Agent_DownLine_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

// Asks for the history of chips sent to and claimed back from an agent.
struct P_Club_Agent_GrantCredit_REQ : Message<lcs_club::Club_Agent_GrantCredit_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the agent
    int32_t page_rows{};
    int32_t page_no{};
    WIRE_FIELDS(club_no, target_no, page_rows, page_no)
};

struct P_Club_Agent_GrantCredit_RES : Message<lcs_club::Club_Agent_GrantCredit_RES> {
    int32_t club_no{};
    std::vector<_s_club_agent_grantcredit> listdata;
    WIRE_FIELDS(club_no, listdata)
};

// --- Applicants ---

struct P_Club_Applicants_REQ : Message<lcs_club::Club_Applicants_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Applicants_RES : Message<lcs_club::Club_Applicants_RES> {
    int32_t club_no{};
    std::vector<_s_club_applicants> listdata;
    WIRE_FIELDS(club_no, listdata)
};

// One body for two messages: Club_Applicants_Approve_REQ and Club_Applicants_Reject_REQ.
struct P_Club_Agent_Applicants_ApproveOrReject_REQ : Message<lcs_club::Club_Applicants_Approve_REQ> {
    int32_t club_no{};
    int64_t target_no{}; // the applicant
    WIRE_FIELDS(club_no, target_no)
};

// One body for two messages: Club_Applicants_Approve_RES and Club_Applicants_Reject_RES.
struct P_Club_Agent_Applicants_ApproveOrReject_RES : Message<lcs_club::Club_Applicants_Approve_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

// --- Roles and removal ---

struct P_Club_Role_Edit_REQ : Message<lcs_club::Club_Role_Edit_REQ> {
    int32_t club_no{};
    int64_t target_no{};
    QString level; // the new role letter: "M" manager, "A" agent, "R" member
    int32_t per{}; // the agent's rakeback percentage with "A", 0 otherwise
    WIRE_FIELDS(club_no, target_no, level, per)
};

struct P_Club_Role_Edit_RES : Message<lcs_club::Club_Role_Edit_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t rake_back_min{};
    int32_t rake_back_max{}; // the allowed range of the percentage
    WIRE_FIELDS(errCd, club_no, rake_back_min, rake_back_max)
};

struct P_Club_Del_Member_REQ : Message<lcs_club::Club_Del_Member_REQ> {
    int32_t club_no{};
    int64_t target_no{};
    WIRE_FIELDS(club_no, target_no)
};

struct P_Club_Del_Member_RES : Message<lcs_club::Club_Del_Member_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};
