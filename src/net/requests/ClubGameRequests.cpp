/*
 * Sends the requests for a club's game list, for creating games, for presets and for running a
 * club tournament. Each method wraps its arguments in one message and passes it to Send, mostly
 * with a spinner. Two methods change the data on the way: the game list replaces the filters when
 * none is set, and the ring game preset clears one field. No state is kept between calls, so
 * starting and ending the list, or reading and writing presets, is sequenced by the caller.
 */
#include "net/requests/ClubGameRequests.h"

#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"

namespace {

// Rewrites the filter fields in place so that they admit every game. The club, the union and the
// s_idx and e_idx range keep the caller's values, so paging still works.
void ShowEveryGame(P_Club_Game_List_Start_REQ& request) {
    // Replaces the none that led here, so none itself is not sent as the hide value.
    request.hide = _e_filter_hide::_e_all_no_check;
    request.gametype = static_cast<int32_t>(_e_filter_club_gametype::all);
    request.createtype = static_cast<int32_t>(_e_filter_club_createtype::all);
    // These fields are bit masks, and each gets its six low bits set, which is 63. A new option in
    // one of these filters would need another bit here, or it would be left out when no filter is
    // set.
    request.nlh_stake = request.plo_stake = request.ofc_stake = request.current_player = 0b111111;
    // Three options each, so the value is 7.
    request.tour_buyin = request.nlh_plo_time = 0b111;
    // Two options, so the value is 3.
    request.tour_gametype = 0b11;
}

} // namespace

// The options go out as one struct without a text, as in the two methods below; the caller has to
// fill them in completely.
void ClubGameRequests::lcs_club_P_Club_New_RingGame_REQ(const _s_club_ringgame_option& data) {
    Send(__func__, P_Club_New_RingGmae_REQ{.data = data}, Overlay::Spinner);
}

void ClubGameRequests::lcs_club_P_Club_New_MTT_REQ(const _s_club_mtt_option& data) {
    Send(__func__, P_Club_New_MTT_REQ{.data = data}, Overlay::Spinner);
}

void ClubGameRequests::lcs_club_P_Club_New_SNG_REQ(const _s_club_sng_option& data) {
    Send(__func__, P_Club_New_SNG_REQ{.data = data}, Overlay::Spinner);
}

void ClubGameRequests::lcs_club_P_Club_Game_List_Start_REQ(int32_t clubNumber, int32_t unionNumber, int32_t s_idx,
                                                           int32_t e_idx, _e_filter_hide filterHide, int32_t gameType,
                                                           int32_t createType, int32_t nlhStake, int32_t ploStake,
                                                           int32_t ofcStake, int32_t tourBuyin, int32_t currentPlayer,
                                                           int32_t tourGameType, int32_t nlhPloTime) {
    // Built as a named object, not inline, because the filters may still be overwritten before
    // sending.
    P_Club_Game_List_Start_REQ request{.club_no = clubNumber,
                                       .union_no = unionNumber,
                                       .s_idx = s_idx,
                                       .e_idx = e_idx,
                                       .hide = filterHide,
                                       .gametype = gameType,
                                       .createtype = createType,
                                       .nlh_stake = nlhStake,
                                       .plo_stake = ploStake,
                                       .ofc_stake = ofcStake,
                                       .tour_buyin = tourBuyin,
                                       .current_player = currentPlayer,
                                       .tour_gametype = tourGameType,
                                       .nlh_plo_time = nlhPloTime};
    // Has to run after the request is filled and before Send. With none, a caller's nlhStake of 0
    // goes out as 63; with another value the filters are sent exactly as given.
    if (filterHide == _e_filter_hide::none)
        ShowEveryGame(request);
    // The text is made from the arguments, not from the request. When the filters were replaced it
    // therefore still shows the caller's values, such as 0 where 63 is sent. The union number is
    // not in it.
    Send(__func__, request, Overlay::Spinner,
         "Club Number [{0}], s_idx [{1}], e_idx [{2}], filterHide_ [{3}], int gameType_ [{4}], createType_ [{5}], "
         "nlhStake_ [{6}], ploStake_ [{7}], ofcStake_ [{8}], tourBuyin_ [{9}], currentPlayer_ [{10}], tourGameType_ "
         "[{11}], nlhPloTime_ [{12}]",
         clubNumber, s_idx, e_idx, filterHide, gameType, createType, nlhStake, ploStake, ofcStake, tourBuyin,
         currentPlayer, tourGameType, nlhPloTime);
}

void ClubGameRequests::lcs_club_P_Club_Game_List_End_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Game_List_End_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Takes a plain number for game_type, whereas the prize pool request converts an _e_si_no for its
// field of that name.
void ClubGameRequests::lcs_club_P_Club_Blind_Struct_REQ(int32_t blindType) {
    Send(__func__, P_Club_Blind_Struct_REQ{.game_type = blindType}, Overlay::Spinner, "Blind Type [{0}]", blindType);
}

void ClubGameRequests::lcs_club_P_Club_Prize_Pool_REQ(_e_si_no siNumber) {
    Send(__func__, P_Club_Prize_Pool_REQ{.game_type = int32_t(siNumber)}, Overlay::Spinner, "SiNumber [{0}]",
         int32_t(siNumber));
}

// si_no keeps its enum type in the preset messages, so no cast is needed as it is for the prize
// pool.
void ClubGameRequests::lcs_club_P_Club_RG_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber) {
    Send(__func__, P_Club_RG_PresetList_REQ{.club_no = clubNumber, .si_no = siNumber}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_RG_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                                          const _s_club_rg_preset& ringGameData) {
    // rg_data is a copy of the caller's preset, so the next line can change it while the const
    // original stays as it was.
    P_Club_RG_PresetWrite_REQ request{.club_no = clubNumber, .si_no = siNumber, .rg_data = ringGameData};
    request.rg_data.go_type = _e_game_option::none; // the server expects 0 here, whatever the game
    Send(__func__, request, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_MTT_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber) {
    Send(__func__, P_Club_MTT_PresetList_REQ{.club_no = clubNumber, .si_no = siNumber}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}

// Sends the preset unchanged; only the ring game version adjusts a field first.
void ClubGameRequests::lcs_club_P_Club_MTT_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                                           const _s_club_mtt_preset& mttData) {
    Send(__func__, P_Club_MTT_PresetWrite_REQ{.club_no = clubNumber, .si_no = siNumber, .mtt_data = mttData},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_Sng_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber) {
    Send(__func__, P_Club_Sng_PresetList_REQ{.club_no = clubNumber, .si_no = siNumber}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_Sng_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                                           const _s_club_sng_preset& sngData) {
    Send(__func__, P_Club_Sng_PresetWrite_REQ{.club_no = clubNumber, .si_no = siNumber, .sng_data = sngData},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Identifies the tournament alone, without table or club, and forwards the time string unparsed.
void ClubGameRequests::lcs_club_P_Club_Set_StartTime_REQ(int32_t tourNumber, const QString& time) {
    Send(__func__, P_Club_Set_StartTime_REQ{.tour_no = tourNumber, .time = time}, Overlay::Spinner);
}

// The club comes last here, not first as in the list and preset methods. All three are int32_t, so
// a wrong order would still compile.
void ClubGameRequests::lcs_club_P_Club_Stop_MTT_REQ(int32_t tourNumber, int32_t tableNumber, int32_t clubNumber) {
    Send(__func__, P_Club_Stop_MTT_REQ{.tour_no = tourNumber, .table_no = tableNumber, .club_no = clubNumber},
         Overlay::Spinner);
}

// The message is P_Club_Autho_RegiReq_REQ, which the method name does not suggest. It is also the
// only request in this class sent with Overlay::None, so it puts up no spinner.
void ClubGameRequests::lcs_club_P_Club_Auth_Buyin_List_REQ(int32_t tourNumber, int32_t tableNumber) {
    Send(__func__, P_Club_Autho_RegiReq_REQ{.tour_no = tourNumber, .table_no = tableNumber}, Overlay::None,
         "tourNumber[{0}] / tableNumber[{1}]", tourNumber, tableNumber);
}

// Decides on one player: tournament and table say where, targetNumber says who. Rejecting takes
// the same three values and differs only in the message type.
void ClubGameRequests::lcs_club_P_Club_Autho_Buyin_Approve_REQ(int32_t tourNumber, int32_t tableNumber,
                                                               int64_t targetNumber) {
    Send(__func__,
         P_Club_Autho_Buyin_Approve_REQ{.tour_no = tourNumber, .table_no = tableNumber, .target_no = targetNumber},
         Overlay::Spinner);
}

void ClubGameRequests::lcs_club_P_Club_Autho_Buyin_Reject_REQ(int32_t tourNumber, int32_t tableNumber,
                                                              int64_t targetNumber) {
    Send(__func__,
         P_Club_Autho_Buyin_Reject_REQ{.tour_no = tourNumber, .table_no = tableNumber, .target_no = targetNumber},
         Overlay::Spinner);
}

// onOff is passed through as a number. The text holds only that value, not the tournament or
// table.
void ClubGameRequests::lcs_club_P_Club_Autho_OnOff_REQ(int32_t tourNumber, int32_t tableNumber, int8_t onOff) {
    Send(__func__, P_Club_Autho_OnOff_REQ{.tour_no = tourNumber, .table_no = tableNumber, .on_off = onOff},
         Overlay::Spinner, "[{0}]", onOff);
}
