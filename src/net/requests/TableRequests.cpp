/*
 * Packs each table action into its message and passes it with gcKey to the Send overload that goes
 * through that slot's tunnel; the 64-bit second argument is what selects that overload over the
 * login-server one. Most actions use the Blocker, which swallows further input without showing
 * anything, a few that fetch or switch something show a spinner, and two leave the screen free.
 * Messages are temporaries that live until their Send statement ends. Enum values are turned into
 * names for the log alone, and the wire gets the values themselves.
 */
#include "net/requests/TableRequests.h"

#include "protocol/EnumName.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"

// A desktop table process has no tunnel of its own, so its lobby process sends this for it, as every other request
// here: sent from the table process itself it would be lost, and the table never closed.
void TableRequests::conn_P_Close_REQ(int64_t gcKey) {
    // No overlay: the caller can take the table down without waiting for an answer.
    Send(__func__, gcKey, P_Close_REQ{}, Overlay::None, "gcKey [{0}]", gcKey);
}

// The position is always part of the message, so a caller without one must still pass a gpsType
// and two numbers. actSeatState goes out as the raw number and is cast to _e_seat_state_t just to
// log its name. The log puts the seat first and isAdd third, unlike the message.
void TableRequests::game_P_Seat_REQ(int64_t gcKey, uint8_t isAdd, int8_t seatIdx, uint32_t actSeatState, _e_gps gpsType,
                                    double latitude, double longititude) {
    Send(__func__, gcKey,
         P_Seat_REQ{._byte_isAdd = isAdd,
                    ._byte_seatIdx = seatIdx,
                    ._byte_actSeatState = actSeatState,
                    .gps = {.gpsTy = gpsType, .latitude = latitude, .longititude = longititude}},
         Overlay::Blocker, "Seat[{0}] / State[{1}] / Add[{2}] / GPS [{3}] / latitude [{4}] / longititude [{5}]",
         seatIdx, EnumName(static_cast<_e_seat_state_t>(actSeatState)), isAdd, EnumName(gpsType), latitude,
         longititude);
}

// The two amounts are both int64_t, the buy-in first and the current currency second, and a swap
// would compile.
void TableRequests::game_P_Buyin_REQ(int64_t gcKey, _e_buyin_t buyinTy, int64_t buyinCurrency, int64_t curCurrency) {
    Send(__func__, gcKey,
         P_Buyin_REQ{._byte_buyinTy = buyinTy, ._long_buyinCurrency = buyinCurrency, ._long_curCurrency = curCurrency},
         Overlay::Blocker, "Type[{0}], BuyIn[{1}] Currency[{2}]", EnumName(buyinTy), buyinCurrency, curCurrency);
}

void TableRequests::game_P_Chat_REQ(int64_t gcKey, const QString& chatMsg) {
    Send(__func__, gcKey, P_Chat_REQ{.chatMsg = chatMsg}, Overlay::Blocker, "msg[{0}]", chatMsg);
}

// The parameters have the index first, but the message has the type first. Designated initializers
// must follow the order of the message's fields, so the two orders cannot simply be made alike
// here.
void TableRequests::game_P_Emoji_REQ(int64_t gcKey, uint16_t emojiIdx, _e_emoji emojitype) {
    Send(__func__, gcKey, P_Emoji_REQ{.emojiTy = emojitype, .emodiIdx = emojiIdx}, Overlay::Blocker,
         "emojiIdx[{0}] emojitype[{1}]", emojiIdx, EnumName(emojitype));
}

void TableRequests::game_club_P_Club_Game_Start_REQ(int64_t gcKey) {
    Send(__func__, gcKey, P_Club_Game_Start_REQ{}, Overlay::Blocker);
}

// One 64-bit param serves whichever option is chosen, so its meaning depends on optionType and the
// pair must be picked together. This shows a spinner rather than the silent Blocker.
void TableRequests::game_club_P_Club_Option_Change_REQ(int64_t gcKey, P_Club_Option_Change_REQ::_e_opt_t optionType,
                                                       int64_t param) {
    Send(__func__, gcKey, P_Club_Option_Change_REQ{.optTy = optionType, .param1 = param}, Overlay::Spinner,
         "[{0}] / [{1}]", EnumName(optionType), param);
}

// Registers through the table's own tunnel; TournamentRequests has a registration that goes to the
// login server instead. buyin fills _cnt, and the club number moves behind the ticket to match the
// field order of the message. Only the position is logged, not the tournament or the table.
void TableRequests::game_P_Registration_REQ(int64_t gcKey, int32_t tournamentID, int32_t tableNumber,
                                            int32_t clubNumber, int32_t buyin, int32_t ticket, _e_gps gpsType,
                                            double latitude, double longititude) {
    Send(__func__, gcKey,
         P_Registration_REQ{.tournament_id = tournamentID,
                            .table_no = tableNumber,
                            ._cnt = buyin,
                            ._ticket = ticket,
                            .my_club_no = clubNumber,
                            .gps = {.gpsTy = gpsType, .latitude = latitude, .longititude = longititude}},
         Overlay::Blocker, "Gps Type [{0}] / latitude [{1}] / longitude [{2}] ", EnumName(gpsType), latitude,
         longititude);
}

void TableRequests::game_P_Call_Time_Start_REQ(int64_t gcKey) {
    Send(__func__, gcKey, P_Call_Time_Start_REQ{}, Overlay::Blocker);
}

// Asks for the whole list; the method below then decides on one entry of it.
void TableRequests::game_club_P_Club_Auth_Buyin_List_REQ(int64_t gcKey) {
    Send(__func__, gcKey, P_Club_Auth_Buyin_List_REQ{}, Overlay::Blocker);
}

// An entry is named by user number and table session number together, and isAuth carries the
// decision. None of the three is logged.
void TableRequests::game_club_P_Club_Auth_Buyin_Process_REQ(int64_t gcKey, int64_t userNumber, int32_t tbSessionNumber,
                                                            bool isAuth) {
    Send(__func__, gcKey,
         P_Club_Auth_Buyin_Process_REQ{.userNo = userNumber, .tbSessionNo = tbSessionNumber, .isAuth = isAuth},
         Overlay::Blocker);
}

// The stage numbers are copied into the message, so the caller may change its vector after the
// call. The log has just their count: a list of 12 stages shows listCount[12]. An empty list is
// sent as well.
void TableRequests::game_P_Hnd_Hst_List_REQ(int64_t gcKey, const std::vector<int64_t>& stage_no_list) {
    Send(__func__, gcKey, P_Hnd_Hst_List_REQ{.stage_no_list = stage_no_list}, Overlay::Spinner,
         "gckey_[{0}] listCount[{1}]", gcKey, stage_no_list.size());
}

// Counterpart of game_P_App_GS_Front_REQ. Both concern one slot, so with several tables open the
// caller has to send it for each gcKey.
void TableRequests::game_P_App_GS_BackGround_REQ(int64_t gcKey) {
    Send(__func__, gcKey, P_App_GS_BackGround_REQ{}, Overlay::Spinner, "gckey_[{0}]", gcKey);
}

void TableRequests::game_P_App_GS_Front_REQ(int64_t gcKey) {
    Send(__func__, gcKey, P_App_GS_Front_REQ{}, Overlay::Spinner, "gckey_[{0}]", gcKey);
}

// Uses no overlay, so telling the server that a stage has finished here does not hold up the
// player's input.
void TableRequests::game_Stage_End_Complete_REQ(int64_t gcKey, int64_t stageNo) {
    Send(__func__, gcKey, P_Stage_End_Complete_REQ{._stageNo = stageNo}, Overlay::None,
         "Stage Number[{0}], GC Key[{1}]", stageNo, gcKey);
}

// Sets one option per call: on is the new state itself, not a request to toggle.
void TableRequests::game_Change_User_Option_REQ(int64_t gcKey, P_Change_User_Option_REQ::ChangeType_t optionType,
                                                bool on) {
    Send(__func__, gcKey, P_Change_User_Option_REQ{._changeTy = optionType, ._flag = on}, Overlay::Blocker,
         "Type [{0}], On [{1}], GC Key[{2}]", EnumName(optionType), on, gcKey);
}

// tableState goes out as the caller's raw 32-bit value, and the cast to _e_table_state_t serves
// the log alone. The blind's contents are sent but not logged.
void TableRequests::game_P_Blind_REQ(int64_t gcKey, _e_bet_action betActionTy, uint32_t tableState,
                                     const P_Blind& rBlind) {
    Send(__func__, gcKey,
         P_Blind_REQ{._byte_betActionTy = betActionTy, ._uint_tableState = tableState, ._rBlind = rBlind},
         Overlay::Blocker, "Bet Action Type[{0}], Table State[{1}]", EnumName(betActionTy),
         EnumName(static_cast<_e_table_state_t>(tableState)));
}

// The table state and the button flags are those the caller passes, not read here, so they must
// belong to the same turn as the bet. The log reads btnFlags as a single _e_select_flag, while the
// message keeps the number whole.
void TableRequests::game_P_Select_REQ(int64_t gcKey, uint32_t tableState, _e_bet_action betActionTy, uint32_t btnFlags,
                                      int64_t betChip) {
    Send(__func__, gcKey,
         P_Select_REQ{._uint_tableState = tableState,
                      ._byte_betActionTy = betActionTy,
                      ._uint_btnFlags = btnFlags,
                      ._long_betChip = betChip},
         Overlay::Blocker, "Select Flag[{0}] / Bet Chip[{1}] / Bet Action Type[{2}] / Table State[{3}]",
         EnumName(static_cast<_e_select_flag>(btnFlags)), betChip, EnumName(betActionTy),
         EnumName(static_cast<_e_table_state_t>(tableState)));
}

// Can be sent while the reconnect popup is up. ShowOverlay then returns early, so the Blocker does
// not swallow the input meant for the popup's buttons.
void TableRequests::game_P_Timeout_REQ(int64_t gcKey) {
    Send(__func__, gcKey, P_Timeout_REQ{}, Overlay::Blocker);
}

// The log tells how many cards are shown, not which: two cards give Card Count[2].
void TableRequests::game_P_Show_PCard_Open_REQ(int64_t gcKey, const std::vector<uint16_t>& openCardValList) {
    Send(__func__, gcKey, P_Show_PCard_Open_REQ{._openCardValList = openCardValList}, Overlay::Blocker,
         "Card Count[{0}]", openCardValList.size());
}

void TableRequests::game_P_RIT_PROPOSE_REQ(int64_t gcKey, _e_rit ritTy) {
    Send(__func__, gcKey, P_RIT_PROPOSE_REQ{.ritTy = ritTy}, Overlay::Blocker, "ritTy[{0}]", EnumName(ritTy));
}

// Answers a proposal made with game_P_RIT_PROPOSE_REQ. The message names no proposal, just yes or
// no.
void TableRequests::game_P_RIT_CONFIRM_REQ(int64_t gcKey, bool isAccept) {
    Send(__func__, gcKey, P_RIT_CONFIRM_REQ{.isAccept = isAccept}, Overlay::Blocker, "isAccept_[{0}]", isAccept);
}

// The jewel amount is whatever the caller last knew; nothing here checks or changes it.
void TableRequests::game_P_RIT_Buy_Add_Time_REQ(int64_t gcKey, int64_t curJewel) {
    Send(__func__, gcKey, P_RIT_Buy_Add_Time_REQ{.curJewel = curJewel}, Overlay::Blocker, "curJewel_[{0}]", curJewel);
}

// The pot, the choice to buy, the premium and the excluded cards go out together in one message,
// so the premium must have been worked out for that same set of cards. Premium and cards are left
// out of the log.
void TableRequests::game_P_AII_Propose_REQ(int64_t gcKey, uint8_t potIdx, bool isBuy, int64_t premium,
                                           const std::vector<uint16_t>& excludeCardValList) {
    Send(__func__, gcKey,
         P_AII_Propose_REQ{
             .potIdx = potIdx, .isBuy = isBuy, .premium = premium, .excludeCardValList = excludeCardValList},
         Overlay::Blocker, "potIdx_[{0}] isBuy_[{1}]", potIdx, isBuy);
}

// Sends the whole arrangement at once, where gameofc_Arrange_Card_Change_REQ below sends a single
// change.
void TableRequests::gameofc_Arrange_Card_Confirm_REQ(int64_t gcKey,
                                                     const std::vector<gcs_gmOF::P_Change_Card>& changeCardList) {
    Send(__func__, gcKey, gcs_gmOF::P_Arrange_Card_Confirm_REQ{._changeCardList = changeCardList}, Overlay::Blocker,
         "Card Count[{0}]", changeCardList.size());
}

// The log text has no placeholder, so the line reads the same for each change and does not tell
// which card moved.
void TableRequests::gameofc_Arrange_Card_Change_REQ(int64_t gcKey, const gcs_gmOF::P_Change_Card& changeCard) {
    Send(__func__, gcKey, gcs_gmOF::P_Arrange_Card_Change_REQ{._changeCard = changeCard}, Overlay::Blocker,
         "P_Change_Card");
}

void TableRequests::tgm_P_TGM_Rebuy_REQ(int64_t gcKey, _e_mtt_rebuy_type type, int32_t myClubNumber) {
    Send(__func__, gcKey, P_TGM_Rebuy_REQ{.rebuy_ty = type}, Overlay::Blocker, "type_[{0}] My Club Number [{1}]",
         EnumName(type), myClubNumber);
}

// Unlike the rebuy, this message does have a field for the club, so the number passed here reaches
// the server.
void TableRequests::tgm_P_TGM_Addon_REQ(int64_t gcKey, _e_mtt_addon_type type, int32_t myClubNumber) {
    Send(__func__, gcKey, P_TGM_Addon_REQ{._type = type, .my_club_no = myClubNumber}, Overlay::Blocker,
         "type_[{0}] My Club Number [{1}] gcKey [{2}]", EnumName(type), myClubNumber, gcKey);
}

// Sends the add-on type alone; the club number is needed only for the add-on itself.
void TableRequests::tgm_P_TGM_AddonCheck_REQ(int64_t gcKey, _e_mtt_addon_type type) {
    Send(__func__, gcKey, P_TGM_AddonCheck_REQ{.type = type}, Overlay::Blocker, "type_[{0}]", EnumName(type));
}
