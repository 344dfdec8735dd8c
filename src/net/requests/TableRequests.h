/*
 * Declares what a player or host can ask of an open table. Each method takes the slot's gcKey
 * first, since a client can have several tables and the key decides whose tunnel carries the
 * message. The methods return nothing, so the game state must be changed from the server's answers
 * and not on return from a call. A tunnel that is down gives the caller no sign.
 */
#pragma once

#include "net/requests/RequestSender.h"
#include "protocol/TableEnums.h"
#include "protocol/WireEnums.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEnums.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace gcs_gmOF {
// Held by reference and as the element of a referenced vector, so the full type is needed only
// where a list is built or sent.
struct P_Change_Card;
}
// Declared for the reference in game_P_Blind_REQ; its definition is needed where the message is
// filled.
struct P_Blind;

// Requests to a table's game server, through the tunnel of the slot gcKey.
class TableRequests : public virtual RequestSender {
public:
    void conn_P_Close_REQ(int64_t gcKey);
    // seatIdx is signed, so a negative index would be passed on as it is.
    void game_P_Seat_REQ(int64_t gcKey, uint8_t isAdd, int8_t seatIdx, uint32_t actSeatState, _e_gps gpsType,
                         double latitude, double longititude);
    void game_P_Buyin_REQ(int64_t gcKey, _e_buyin_t buyinTy, int64_t buyinCurrency, int64_t curCurrency);
    void game_P_Chat_REQ(int64_t gcKey, const QString& chatMsg);
    void game_P_Emoji_REQ(int64_t gcKey, uint16_t emojiIdx, _e_emoji emojitype);
    void game_club_P_Club_Game_Start_REQ(int64_t gcKey);
    // The option type is nested in its message, and a nested type cannot be declared ahead, so
    // that message's definition has to be included here.
    void game_club_P_Club_Option_Change_REQ(int64_t gcKey, P_Club_Option_Change_REQ::_e_opt_t optionType,
                                            int64_t param);
    // Five int32_t arguments follow the key, and the compiler cannot tell them apart: tournament,
    // table, club, buy-in, ticket.
    void game_P_Registration_REQ(int64_t gcKey, int32_t tournamentID, int32_t tableNumber, int32_t clubNumber,
                                 int32_t buyin, int32_t ticket, _e_gps gpsType, double latitude, double longititude);
    void game_P_Call_Time_Start_REQ(int64_t gcKey);
    void game_club_P_Club_Auth_Buyin_List_REQ(int64_t gcKey);
    void game_club_P_Club_Auth_Buyin_Process_REQ(int64_t gcKey, int64_t userNumber, int32_t tbSessionNumber,
                                                 bool isAuth);
    void game_P_Hnd_Hst_List_REQ(int64_t gcKey, const std::vector<int64_t>& stage_no_list);
    void game_P_App_GS_BackGround_REQ(int64_t gcKey);
    void game_P_App_GS_Front_REQ(int64_t gcKey);
    void game_Stage_End_Complete_REQ(int64_t gcKey, int64_t stageNo);
    void game_Change_User_Option_REQ(int64_t gcKey, P_Change_User_Option_REQ::ChangeType_t optionType, bool on);
    void game_P_Blind_REQ(int64_t gcKey, _e_bet_action betActionTy, uint32_t tableState, const P_Blind& rBlind);
    // Here the table state precedes the bet action, the reverse of game_P_Blind_REQ. An unscoped
    // enum would convert to the integer without a word.
    void game_P_Select_REQ(int64_t gcKey, uint32_t tableState, _e_bet_action betActionTy, uint32_t btnFlags,
                           int64_t betChip);
    void game_P_Timeout_REQ(int64_t gcKey);
    void game_P_Show_PCard_Open_REQ(int64_t gcKey, const std::vector<uint16_t>& openCardValList);
    void game_P_RIT_PROPOSE_REQ(int64_t gcKey, _e_rit ritTy);
    void game_P_RIT_CONFIRM_REQ(int64_t gcKey, bool isAccept);
    void game_P_RIT_Buy_Add_Time_REQ(int64_t gcKey, int64_t curJewel);
    void game_P_AII_Propose_REQ(int64_t gcKey, uint8_t potIdx, bool isBuy, int64_t premium,
                                const std::vector<uint16_t>& excludeCardValList);
    void gameofc_Arrange_Card_Confirm_REQ(int64_t gcKey, const std::vector<gcs_gmOF::P_Change_Card>& changeCardList);
    void gameofc_Arrange_Card_Change_REQ(int64_t gcKey, const gcs_gmOF::P_Change_Card& changeCard);
    // The club number is only logged: the message has no place for it.
    void tgm_P_TGM_Rebuy_REQ(int64_t gcKey, _e_mtt_rebuy_type type, int32_t myClubNumber);
    void tgm_P_TGM_Addon_REQ(int64_t gcKey, _e_mtt_addon_type type, int32_t myClubNumber);
    void tgm_P_TGM_AddonCheck_REQ(int64_t gcKey, _e_mtt_addon_type type);
};
