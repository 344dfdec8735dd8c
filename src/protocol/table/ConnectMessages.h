/*
 * Opens and closes a session with a game server: a version check, a connect request that proves
 * the login with its session key, and a close. P_Connect_RES reports only whether the request was
 * accepted; the player's data follows in P_Login_INFO.
 */
#pragma once

// Joining and leaving a game server, through a table's tunnel.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/gcs_connect.h"
#include "protocol/table/TableRecords.h"

struct P_Connect_REQ : Message<gcs_connect::Connect_REQ> {
    _e_si_no si_no{};
    int32_t tableNo{};
    int64_t userNo{};
    int32_t my_club_no{};
    // The key from P_CONN_Login_RES; it has to belong to the same login as userNo.
    QString loginSessionKey;
    uint32_t gameOptionNo{};
    P_Gps_info gps;
    bool mtt_reg_yn{};
    WIRE_FIELDS(si_no, tableNo, userNo, my_club_no, loginSessionKey, gameOptionNo, gps, mtt_reg_yn)
};

struct P_Connect_RES : Message<gcs_connect::Connect_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

struct P_Login_INFO : Message<gcs_connect::Login_INFO> {
    // Check this before using _userData, which is default-built until filled.
    _e_gcs_err_t _errCd{};
    P_User_Data _userData;
    WIRE_FIELDS(_errCd, _userData)
};

struct P_GCS_Error_INFO : Message<gcs_connect::GCS_Error_INFO> {
    // A game-server code, not the _e_lcs_err_t that P_Error_INFO carries.
    _e_gcs_err_t errCd{};
    uint32_t pid{}; // a message id
    int64_t param1{};
    int64_t param2{};
    WIRE_FIELDS(errCd, pid, param1, param2)
};

struct P_Close_REQ : Message<gcs_connect::Close_REQ> {
    uint8_t _nothing{};
    WIRE_FIELDS(_nothing)
};

struct P_Close_RES : Message<gcs_connect::Close_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

struct P_Connect_Version_REQ : Message<gcs_connect::Connect_Version_REQ> {
    QString clientVer = kClientVersion;
    WIRE_FIELDS(clientVer)
};

struct P_Connect_Version_RES : Message<gcs_connect::Connect_Version_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};
