#pragma once

// Creating, joining, opening and leaving a club, and its notifications. Club chips are hundredths, jewels are whole.
// Roles travel as letters: "S" master, "M" manager, "A" agent, "R" member.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_club.h"

struct _s_club_info {
    int32_t club_no{};
    QString club_id; // the club's public id
    WString club_name;
    QString club_location; // country code
    WString club_notice;
    QString club_image_1;
    QString club_image_2;
    uint8_t applyjoinOnOff{}; // 1: joining goes through an application
    WIRE_FIELDS(club_no, club_id, club_name, club_location, club_notice, club_image_1, club_image_2, applyjoinOnOff)
};

struct _s_club_edit {
    int32_t club_no{};
    WString club_name;
    QString club_location; // country code
    WString club_notice;
    uint8_t applyjoinOnOff{};
    uint8_t auto_image{};
    int32_t ver_image{};     // image version
    QString change_img_name; // the new image's name
    bool saveButton{};       // the edit was sent by the save button; the answer echoes it
    WIRE_FIELDS(club_no, club_name, club_location, club_notice, applyjoinOnOff, auto_image, ver_image, change_img_name,
                saveButton)
};

struct _s_club_lobby_data {
    int32_t club_no{};
    WString club_name;
    QString level;           // the player's role letter in the club
    int32_t club_game_cnt{}; // the club's games
    QString club_img_1;
    QString club_img_2;
    int32_t union_no{};      // 0: not in a union
    int32_t club_user_cnt{}; // members
    WIRE_FIELDS(club_no, club_name, level, club_game_cnt, club_img_1, club_img_2, union_no, club_user_cnt)
};

struct _s_club_user_info {
    QString level;       // the player's role letter
    int64_t club_chip{}; // the club's own chips
    int64_t my_chip{};   // the player's club chips
    int32_t my_chip_seq{};
    int32_t club_chip_seq{};
    int32_t post_cnt{}; // unread notifications
    int32_t union_no{};
    uint8_t union_master{}; // 1: this club is the master club of its union
    int32_t union_req{};    // pending applications to the union, shown to the union's master club
    int64_t agent_chip{};   // the player's agent chips
    int32_t agent_chip_seq{};
    _s_club_info club_data;
    WIRE_FIELDS(level, club_chip, my_chip, my_chip_seq, club_chip_seq, post_cnt, union_no, union_master, union_req,
                agent_chip, agent_chip_seq, club_data)
};

// --- Club creation and editing ---

struct P_Club_Create_REQ : Message<lcs_club::Club_Create_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

// errCd 1: a further club costs club_creae_cost jewels, and P_Club_Create_More_Twice_REQ accepts that price.
struct P_Club_Create_RES : Message<lcs_club::Club_Create_RES> {
    _e_lcs_err_t errCd{};
    int64_t club_creae_cost{}; // jewels
    int64_t jewel_balance{};
    int32_t jewel_balance_seq{};
    _s_club_info club_info;
    WIRE_FIELDS(errCd, club_creae_cost, jewel_balance, jewel_balance_seq, club_info)
};

struct P_Club_Create_More_Twice_REQ : Message<lcs_club::Club_Create_More_Twice_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Club_Create_More_Twice_RES : Message<lcs_club::Club_Create_More_Twice_RES> {
    _e_lcs_err_t errCd{};
    int64_t club_creae_cost{};
    int64_t jewel_balance{};
    int32_t jewel_balance_seq{};
    _s_club_info club_info;
    WIRE_FIELDS(errCd, club_creae_cost, jewel_balance, jewel_balance_seq, club_info)
};

struct P_Club_Edit_View_REQ : Message<lcs_club::Club_Edit_View_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Edit_View_RES : Message<lcs_club::Club_Edit_View_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WString club_name;
    QString club_location; // country code
    WString club_notice;
    uint8_t applyjoinOnOff{}; // 1: joining goes through an application to the host
    int32_t club_name_change_cnt{};
    QString club_img1;
    QString club_img2;
    int32_t club_basic_rakeback{}; // percent
    WIRE_FIELDS(errCd, club_no, club_name, club_location, club_notice, applyjoinOnOff, club_name_change_cnt, club_img1,
                club_img2, club_basic_rakeback)
};

struct P_Club_Edit_REQ : Message<lcs_club::Club_Edit_REQ> {
    _s_club_edit club_edit;
    WIRE_FIELDS(club_edit)
};

// With club_name_change_not_money everything but the name was stored.
struct P_Club_Edit_RES : Message<lcs_club::Club_Edit_RES> {
    _e_lcs_err_t errCd{};
    int64_t name_change_cost{}; // jewels
    int64_t jewel_balance{};
    int32_t jewel_balance_seq{};
    _s_club_edit club_edit; // the settings as stored
    WIRE_FIELDS(errCd, name_change_cost, jewel_balance, jewel_balance_seq, club_edit)
};

// --- Joining ---

struct P_Club_Join_REQ : Message<lcs_club::Club_Join_REQ> {
    WString club_name_or_id; // a club's name or its id, as the player typed it
    WIRE_FIELDS(club_name_or_id)
};

// errCd 1: the club takes members by application only (P_Club_Apply_REQ).
struct P_Club_Join_RES : Message<lcs_club::Club_Join_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    QString club_id;
    WString club_name;
    QString club_countrycode;
    QString club_img_1;
    QString club_img_2;
    WIRE_FIELDS(errCd, club_no, club_id, club_name, club_countrycode, club_img_1, club_img_2)
};

struct P_Club_Apply_REQ : Message<lcs_club::Club_Apply_REQ> {
    int32_t club_no{};
    WString club_Apply_memo; // the applicant's message to the host
    WIRE_FIELDS(club_no, club_Apply_memo)
};

struct P_Club_Apply_RES : Message<lcs_club::Club_Apply_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_Club_Join_Approve_INFO : Message<lcs_club::Club_Join_Approve_INFO> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Join_Reject_INFO : Message<lcs_club::Club_Join_Reject_INFO> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

// --- The player's club list and the club's main view ---

// The player's whole club list, pushed again.
struct P_Club_Lobby_List_INFO : Message<lcs_club::Club_Lobby_List_INFO> {
    std::vector<_s_club_lobby_data> list;
    WIRE_FIELDS(list)
};

struct P_Club_Lobby_List_REQ : Message<lcs_club::Club_Lobby_List_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Club_Lobby_List_RES : Message<lcs_club::Club_Lobby_List_RES> {
    std::vector<_s_club_lobby_data> list;
    WIRE_FIELDS(list)
};

struct P_Club_Main_View_REQ : Message<lcs_club::Club_Main_View_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Main_View_RES : Message<lcs_club::Club_Main_View_RES> {
    _e_lcs_err_t errCd{};
    _s_club_user_info main_view_data;
    WIRE_FIELDS(errCd, main_view_data)
};

// --- Leaving, disbanding, block ---

struct P_Club_Leave_Member_REQ : Message<lcs_club::Club_Leave_Member_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Leave_Member_RES : Message<lcs_club::Club_Leave_Member_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

// Asks whether the club can be disbanded.
struct P_Club_DisBand_Step_1_REQ : Message<lcs_club::Club_DisBand_Step_1_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_DisBand_Step_1_RES : Message<lcs_club::Club_DisBand_Step_1_RES> {
    _e_lcs_err_t result{};
    int32_t club_no{};
    WIRE_FIELDS(result, club_no)
};

struct P_Club_DisBand_Step_2_REQ : Message<lcs_club::Club_DisBand_Step_2_REQ> {
    int32_t club_no{};
    QString club_id; // the id as the master typed it, as confirmation
    WIRE_FIELDS(club_no, club_id)
};

struct P_Club_DisBand_Step_2_RES : Message<lcs_club::Club_DisBand_Step_2_RES> {
    _e_lcs_err_t result{};
    int32_t club_no{};
    WIRE_FIELDS(result, club_no)
};

// The player has been blocked from the club.
struct P_Club_Block_INFO : Message<lcs_club::Club_Block_INFO> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

// --- Notifications ---

struct P_Club_Admin_Notifi_REQ : Message<lcs_club::Club_Admin_Notifi_REQ> {
    int32_t club_no{};
    uint8_t club_member{};
    uint8_t club_manager{};
    uint8_t club_agent{}; // each 1 when that group of the club receives the notice, else 0
    WString title;
    WString body;
    WIRE_FIELDS(club_no, club_member, club_manager, club_agent, title, body)
};

struct P_Club_Admin_Notifi_RES : Message<lcs_club::Club_Admin_Notifi_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

struct P_Club_Get_Notifi_REQ : Message<lcs_club::Club_Get_Notifi_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

// errCd 1: nothing unread. type 0 is a host's notice; any other is the number of a system notification, whose text
// takes s1 to s3 and the two times.
struct P_Club_Get_Notifi_RES : Message<lcs_club::Club_Get_Notifi_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t type{};
    WString title;
    WString body;
    WString nickname;
    QString s1;
    QString s2;
    QString s3;
    int32_t time_s1{};
    int32_t time_s2{};
    WIRE_FIELDS(errCd, club_no, type, title, body, nickname, s1, s2, s3, time_s1, time_s2)
};

// --- A club's union ---

// Checks a name for a new union.
struct P_Club_New_Union_Before_REQ : Message<lcs_club::Club_New_Union_Before_REQ> {
    int32_t club_no{};
    WString uinon_name;
    WIRE_FIELDS(club_no, uinon_name)
};

struct P_Club_New_Union_Before_RES : Message<lcs_club::Club_New_Union_Before_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WString uinon_name;
    WIRE_FIELDS(errCd, club_no, uinon_name)
};

struct P_Club_New_Union_REQ : Message<lcs_club::Club_New_Union_REQ> {
    int32_t club_no{};
    WString uinon_name;
    WIRE_FIELDS(club_no, uinon_name)
};

struct P_Club_New_Union_RES : Message<lcs_club::Club_New_Union_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WString uinon_name;
    int32_t union_no{};
    QString uinon_id;
    WIRE_FIELDS(errCd, club_no, uinon_name, union_no, uinon_id)
};

// Checks a union id before the club applies.
struct P_Club_Join_Union_Before_REQ : Message<lcs_club::Club_Join_Union_Before_REQ> {
    int32_t club_no{};
    QString uinon_id;
    WIRE_FIELDS(club_no, uinon_id)
};

struct P_Club_Join_Union_Before_RES : Message<lcs_club::Club_Join_Union_Before_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    QString uinon_id;
    WString uinon_name;
    WIRE_FIELDS(errCd, club_no, uinon_id, uinon_name)
};

struct P_Club_Join_Union_REQ : Message<lcs_club::Club_Join_Union_REQ> {
    int32_t club_no{};
    QString uinon_id;
    WIRE_FIELDS(club_no, uinon_id)
};

struct P_Club_Join_Union_RES : Message<lcs_club::Club_Join_Union_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    QString uinon_id;
    WString uinon_name;
    WIRE_FIELDS(errCd, club_no, uinon_id, uinon_name)
};
