#pragma once

// The relay bodies that are not their server message's own field list. Each is a plain record with the fields of the
// body in their order, `Set` from the server message and `Convert` back into a fresh one. Every other copy writes its
// server message's fields as they stand.
//
//   P_Result_INFO            without potCount, which no table reads; it arrives as 0
//   P_Close_REQ              whether the lobby closes the table at once, in place of the placeholder byte
//   P_Registration_REQ       the club number before the count and the ticket
//   P_Blind_REQ              the table state in 32 bits, as every other message has it; the server takes 64
//   P_MTT_Registration_REQ   without relay_gc_key: the table it comes from is the key of the body
//   P_TGM_Rebuy_REQ          with the club number of the table, which the server request does not carry
//   P_Setting_Change_RES     only the settings text: no failed answer is relayed

#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"

namespace relay {

struct P_Result_INFO_PC {
    using Server = P_Result_INFO;
    std::vector<Server::RESULT_DATA> resultList;
    std::vector<Server::POT_RETURN> potReturnList;
    WIRE_FIELDS(resultList, potReturnList)

    static P_Result_INFO_PC Set(const Server& message, int64_t) { return {message.resultList, message.potReturnList}; }
    void Convert(Server& message, int64_t) const {
        message.resultList = resultList;
        message.potReturnList = potReturnList;
    }
};

struct P_Close_REQ_PC {
    using Server = P_Close_REQ;
    bool _isDirectClose{}; // the lobby ends the table's tunnel and process without asking the game server
    WIRE_FIELDS(_isDirectClose)

    // A close request that a table's own code sends asks the game server.
    static P_Close_REQ_PC Set(const Server&, int64_t) { return {false}; }
    void Convert(Server&, int64_t) const {}
};

struct P_Registration_REQ_PC {
    using Server = P_Registration_REQ;
    int32_t tournament_id{};
    int32_t table_no{};
    int32_t my_club_no{};
    int32_t _cnt{};
    int32_t _ticket{};
    P_Gps_info gps;
    WIRE_FIELDS(tournament_id, table_no, my_club_no, _cnt, _ticket, gps)

    static P_Registration_REQ_PC Set(const Server& message, int64_t) {
        return {message.tournament_id, message.table_no, message.my_club_no,
                message._cnt,          message._ticket,  message.gps};
    }
    void Convert(Server& message, int64_t) const {
        message.tournament_id = tournament_id;
        message.table_no = table_no;
        message._cnt = _cnt;
        message._ticket = _ticket;
        message.my_club_no = my_club_no;
        message.gps = gps;
    }
};

struct P_Blind_REQ_PC {
    using Server = P_Blind_REQ;
    _e_bet_action _byte_betActionTy{};
    uint32_t _uint_tableState{}; // _e_table_state_t, whose bits all lie in the low 32
    P_Blind _rBlind;
    WIRE_FIELDS(_byte_betActionTy, _uint_tableState, _rBlind)

    static P_Blind_REQ_PC Set(const Server& message, int64_t) {
        return {message._byte_betActionTy, static_cast<uint32_t>(message._uint_tableState), message._rBlind};
    }
    void Convert(Server& message, int64_t) const {
        message._byte_betActionTy = _byte_betActionTy;
        message._uint_tableState = _uint_tableState;
        message._rBlind = _rBlind;
    }
};

struct P_MTT_Registration_REQ_PC {
    using Server = P_MTT_Registration_REQ;
    int32_t tournament_id{};
    int32_t table_no{};
    int32_t _cnt{};
    int32_t _ticket{};
    int32_t relay_start_time{};
    int32_t my_club_no{};
    WIRE_FIELDS(tournament_id, table_no, _cnt, _ticket, relay_start_time, my_club_no)

    static P_MTT_Registration_REQ_PC Set(const Server& message, int64_t) {
        return {message.tournament_id, message.table_no,         message._cnt,
                message._ticket,       message.relay_start_time, message.my_club_no};
    }
    void Convert(Server& message, int64_t gcKey) const {
        message.tournament_id = tournament_id;
        message.table_no = table_no;
        message._cnt = _cnt;
        message._ticket = _ticket;
        message.relay_start_time = relay_start_time;
        message.my_club_no = my_club_no;
        message.relay_gc_key = gcKey;
    }
};

// Set in a table process: the player's club at that table, or 0.
inline int32_t (*tableClubNumber)(int64_t gcKey) = nullptr;

struct P_TGM_Rebuy_REQ_PC {
    using Server = P_TGM_Rebuy_REQ;
    _e_mtt_rebuy_type rebuy_ty{};
    int32_t my_club_no{};
    WIRE_FIELDS(rebuy_ty, my_club_no)

    static P_TGM_Rebuy_REQ_PC Set(const Server& message, int64_t gcKey) {
        return {message.rebuy_ty, tableClubNumber ? tableClubNumber(gcKey) : 0};
    }
    void Convert(Server& message, int64_t) const { message.rebuy_ty = rebuy_ty; }
};

struct P_Setting_Change_RES_PC {
    using Server = P_Setting_Change_RES;
    QString settingData;
    WIRE_FIELDS(settingData)

    static P_Setting_Change_RES_PC Set(const Server& message, int64_t) { return {message.settingData}; }
    void Convert(Server& message, int64_t) const { message.settingData = settingData; }
};

} // namespace relay
