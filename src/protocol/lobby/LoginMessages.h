/*
 * Defines the messages exchanged with the login server, from version check and login or
 * registration to later account, settings and app-state traffic. Each type ties its fields to one
 * lcs_system id through its Message base, and its WIRE_FIELDS list repeats the members in
 * declaration order, so a new member has to be added in both places. A REQ is paired with the RES
 * of the same stem, while an INFO has no request of its own. The session key that P_Connect_REQ
 * presents to a game server comes from the login answer, so a login precedes joining a table.
 */
#pragma once

// The system channel: logging in, registering, the e-mail link, settings and the state of the connection. Fields named
// `nothing` or `noting` are placeholders, always 0.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_system.h"
#include "protocol/lobby/LobbyRecords.h"
#include "protocol/tournament/TournamentRecords.h"

// --- Login and registration

struct P_CONN_Login_REQ : Message<lcs_system::CONN_Login_REQ> {
    QString playfab_id;
    // The same device id as string_playfab_cid in the registration request.
    QString playfab_cid;
    _e_platform platform{};
    QString token; // the back-end session ticket, as is sessionTicket
    QString ip;
    QString region; // two-letter country code
    _e_client_level c_level = _e_client_level::nomal;
    // Nonzero when a lost connection is being restored. The other fields are filled as for a first
    // login, because the whole request is replayed.
    uint8_t is_relogin{};
    // Holds the same ticket as token, so both must be set from one source; renewing only one would
    // send two different tickets.
    QString sessionTicket;
    _s_analysis_data analysisData;
    int32_t site_ver = 1;
    WIRE_FIELDS(playfab_id, playfab_cid, platform, token, ip, region, c_level, is_relogin, sessionTicket, analysisData,
                site_ver)
};

struct P_CONN_Login_RES : Message<lcs_system::CONN_Login_RES> {
    // Has to be read before the rest: the balances start at 0, and a 0 alone does not tell a
    // refused login from an empty account.
    _e_lcs_err_t errCd{};
    int64_t userNo{};
    WString nickname;
    // In hundredths, unlike the jewels and tickets: 12345 stands for 123.45 gold.
    int64_t userGold{};
    int32_t userTicketCnt{};
    int64_t userjewel{};
    // Each seq belongs to one balance. Once gold with seq 8 has been applied, gold that arrives
    // with seq 7 is older and must not overwrite it; a gold_seq says nothing about the age of a
    // jewel or ticket value.
    int32_t gold_seq{};
    int32_t ticket_seq{};
    int32_t jewel_seq{};
    int32_t level{};
    QString img_name;
    int32_t inbox_cnt{};
    int32_t block_time{}; // days; with block_date, filled for `blacklist`
    QString block_date;
    QString loginSessionKey; // presented to game servers
    QString country_code;
    _e_client_label user_label{};
    int32_t gold_transfer_level{}; // the level from which gold can be transferred
    // One row for each table still held, ring and tournament tables mixed; tourNo tells them
    // apart, and 0 means a ring table.
    std::vector<P_CONN_LockList> _lock_lists;
    WIRE_FIELDS(errCd, userNo, nickname, userGold, userTicketCnt, userjewel, gold_seq, ticket_seq, jewel_seq, level,
                img_name, inbox_cnt, block_time, block_date, loginSessionKey, country_code, user_label,
                gold_transfer_level, _lock_lists)
};

// Never sent: a reconnect replays the login with is_relogin set.
struct P_CONN_ReLogin_REQ : Message<lcs_system::CONN_ReLogin_REQ> {
    int64_t userNo{};
    QString loginSessionKey;
    WIRE_FIELDS(userNo, loginSessionKey)
};

// Refreshes the balances and profile only. It brings no userNo, loginSessionKey, user_label or
// _lock_lists, so those can come only from P_CONN_Login_RES.
struct P_CONN_ReLogin_RES : Message<lcs_system::CONN_ReLogin_RES> {
    _e_lcs_err_t _errCd{};
    WString nickname;
    int64_t userGold{};
    int32_t userTicketCnt{};
    int64_t userjewel{};
    int32_t gold_seq{};
    int32_t ticket_seq{};
    int32_t jewel_seq{};
    int32_t level{};
    QString img_name;
    int32_t inbox_cnt{};
    QString country_code;
    WIRE_FIELDS(_errCd, nickname, userGold, userTicketCnt, userjewel, gold_seq, ticket_seq, jewel_seq, level, img_name,
                inbox_cnt, country_code)
};

// Replaces the player's tournament registrations.
struct P_CONN_TourList_INFO : Message<lcs_system::CONN_TourList_INFO> {
    // The complete set, so an empty list leaves the player with no registrations. A single entry
    // travels in P_CONN_Tour_Update_INFO instead.
    std::vector<_s_tour_and_table_no> lists;
    WIRE_FIELDS(lists)
};

struct P_CONN_Register_REQ : Message<lcs_system::CONN_Register_REQ> {
    QString string_playfab_id;
    QString string_playfab_cid; // device id
    // The login request holds this value as the enum itself; here it is a plain byte, so the
    // compiler does not check that it is a valid platform.
    uint8_t byte_type{};        // _e_platform
    QString login_type;
    QString string_email;
    QString agent_code;
    QString ip;
    QString region;
    uint8_t language{};
    QString sessionTicket;
    // Has the same default as in the login and pre-registration requests; the three should be
    // changed together.
    int32_t site_ver = 1;
    QString platform_ad_id;
    WIRE_FIELDS(string_playfab_id, string_playfab_cid, byte_type, login_type, string_email, agent_code, ip, region,
                language, sessionTicket, site_ver, platform_ad_id)
};

// Returns the new account's number and balances but no loginSessionKey, so registration alone does
// not give what a game server asks for; that key comes with P_CONN_Login_RES.
struct P_CONN_Register_RES : Message<lcs_system::CONN_Register_RES> {
    _e_lcs_err_t errCd{};
    int64_t userNo{};
    WString nickname;
    int64_t userGold{};
    int32_t userTicketCnt{};
    int64_t userjewel{};
    int32_t gold_seq{};
    int32_t ticket_seq{};
    int32_t jewel_seq{};
    int32_t level{};
    QString img_name;
    QString uid;
    WIRE_FIELDS(errCd, userNo, nickname, userGold, userTicketCnt, userjewel, gold_seq, ticket_seq, jewel_seq, level,
                img_name, uid)
};

// Carries part of the registration data ahead of P_CONN_Register_REQ, under shorter names: cid is
// string_playfab_cid and type is byte_type. The answer is an error code alone, with no account
// data.
struct P_CONN_Register_Before_REQ : Message<lcs_system::CONN_Register_Before_REQ> {
    QString cid;    // device id
    uint8_t type{}; // _e_platform
    QString ip;
    QString agent_code;
    int32_t site_ver = 1;
    WIRE_FIELDS(cid, type, ip, agent_code, site_ver)
};

struct P_CONN_Register_Before_RES : Message<lcs_system::CONN_Register_Before_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- E-mail link of the account

struct P_Email_Validation_REQ : Message<lcs_system::Email_Validation_REQ> {
    // The message carries neither an address nor a user number, so only the connection it arrives
    // on can tell which account is meant.
    int32_t noting{};
    WIRE_FIELDS(noting)
};

struct P_Email_Validation_RES : Message<lcs_system::Email_Validation_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_Email_Confirm_REQ : Message<lcs_system::Email_Confirm_REQ> {
    QString email;
    WIRE_FIELDS(email)
};

struct P_Email_Confirm_RES : Message<lcs_system::Email_Confirm_RES> {
    _e_lcs_err_t errCd{}; // 1: the verification failed
    // Comes back with the result, so the answer can be matched to the address that was submitted.
    QString email;
    WIRE_FIELDS(errCd, email)
};

struct P_Email_Unlinked_REQ : Message<lcs_system::Email_Unlinked_REQ> {
    int32_t noting{};
    WIRE_FIELDS(noting)
};

struct P_Email_Unlinked_RES : Message<lcs_system::Email_Unlinked_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_Email_PW_Reset_REQ : Message<lcs_system::Email_PW_Reset_REQ> {
    QString id;
    // Starts at 0, not at 1 as in the login and registration requests, so a sender that relies on
    // the default gets a different value here.
    int32_t site_ver{}; // _e_site
    WIRE_FIELDS(id, site_ver)
};

struct P_Email_PW_Reset_RES : Message<lcs_system::Email_PW_Reset_RES> {
    _e_lcs_err_t errCd{};
    QString id;
    QString email;
    WIRE_FIELDS(errCd, id, email)
};

struct P_Email_Confirm_Check_REQ : Message<lcs_system::Email_Confirm_Check_REQ> {
    int32_t noting{};
    WIRE_FIELDS(noting)
};

// Brings the address itself, since the request has only a placeholder.
struct P_Email_Confirm_Check_RES : Message<lcs_system::Email_Confirm_Check_RES> {
    _e_lcs_err_t errCd{};
    QString email;
    WIRE_FIELDS(errCd, email)
};

// Has the same fields as P_Email_Confirm_RES under an id of its own, which lets a result arrive
// without a request waiting for it.
struct P_Email_Confirm_INFO : Message<lcs_system::Email_Confirm_INFO> {
    _e_lcs_err_t errCd{};
    QString email;
    WIRE_FIELDS(errCd, email)
};

// Names the address explicitly, unlike P_Email_Validation_REQ, which has nothing but a
// placeholder.
struct P_Email_Validation_Before_REQ : Message<lcs_system::Email_Validation_Before_REQ> {
    QString email;
    WIRE_FIELDS(email)
};

struct P_Email_Validation_Before_RES : Message<lcs_system::Email_Validation_Before_RES> {
    _e_lcs_err_t errCd{}; // 1: the address is refused
    QString email;
    WIRE_FIELDS(errCd, email)
};

// --- Settings and login-time configuration

struct P_Setting_Data_INFO : Message<lcs_system::Setting_Data_INFO> {
    // Travels as text, so it must be parsed before use, and new settings need no change to the
    // message layout.
    QString settingData; // a JSON object
    QString uid;
    WIRE_FIELDS(settingData, uid)
};

struct P_Setting_Change_REQ : Message<lcs_system::Setting_Change_REQ> {
    QString settingData; // a JSON object
    WIRE_FIELDS(settingData)
};

struct P_Setting_Change_RES : Message<lcs_system::Setting_Change_RES> {
    _e_lcs_err_t errCd{};
    // Present in the answer as well, so the settings can be taken from here together with errCd.
    QString settingData; // a JSON object
    WIRE_FIELDS(errCd, settingData)
};

struct P_CONN_Login_INFO : Message<lcs_system::CONN_Login_INFO> {
    QString config; // JSON; "tmin" and "tmax" bound a gold transfer
    WIRE_FIELDS(config)
};

// --- Errors, time, version and notices

struct P_Error_INFO : Message<lcs_system::Error_INFO> {
    _e_lcs_err_t _errCd{};
    // Comparable with the id in a type's Message base, which shows what message the error
    // concerns.
    uint32_t pid{}; // a message id
    int64_t param1{};
    int64_t param2{};
    WIRE_FIELDS(_errCd, pid, param1, param2)
};

struct P_Server_Time_REQ : Message<lcs_system::Server_Time_REQ> {
    // Because the value is echoed, the client can subtract it from its current time to get the
    // round trip without remembering when it asked: a difference of 500000 ticks is 50 ms.
    int64_t mcRelay_data{}; // the client's UTC time in 100 ns ticks since 0001-01-01, echoed
    WIRE_FIELDS(mcRelay_data)
};

struct P_Server_Time_RES : Message<lcs_system::Server_Time_RES> {
    int64_t mcRelay_data{}; // the client's UTC time in 100 ns ticks since 0001-01-01, echoed
    // Not in the unit or epoch of mcRelay_data. Ticks become Unix seconds by dividing by 10000000
    // and subtracting 62135596800, so 621355968000000000 ticks correspond to serverTime 0.
    int64_t serverTime{};   // Unix seconds
    WIRE_FIELDS(mcRelay_data, serverTime)
};

struct P_Check_Version_REQ : Message<lcs_system::Check_Version_REQ> {
    _e_os_t osTy{};
    QString clientVer = kClientVersion;
    WIRE_FIELDS(osTy, clientVer)
};

struct P_Check_Version_RES : Message<lcs_system::Check_Version_RES> {
    _e_lcs_err_t errCd{};
    // The deprecated members are still listed in WIRE_FIELDS; dropping them would change the
    // layout of the message.
    bool deprecated_1{};
    bool deprecated_2{};
    QString deprecated_3;
    WIRE_FIELDS(errCd, deprecated_1, deprecated_2, deprecated_3)
};

struct P_Maintenance_INFO : Message<lcs_system::Maintenance_INFO> {
    int32_t maintenance_no{};
    WIRE_FIELDS(maintenance_no)
};

// The player must connect to the login server again.
struct P_New_Connect_INFO : Message<lcs_system::New_Connect_INFO> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_App_BackGround_REQ : Message<lcs_system::App_BackGround_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_App_BackGround_RES : Message<lcs_system::App_BackGround_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_App_Front_REQ : Message<lcs_system::App_Front_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_App_Front_RES : Message<lcs_system::App_Front_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_CONN_Tour_Update_INFO : Message<lcs_system::CONN_Tour_Update_INFO> {
    // One record, to be merged into the registrations, where P_CONN_TourList_INFO replaces them
    // all.
    _s_tour_and_table_no data;
    WIRE_FIELDS(data)
};
