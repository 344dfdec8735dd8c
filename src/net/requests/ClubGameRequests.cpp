#include "net/requests/ClubGameRequests.h"

#include "framework/JQDebug.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"

namespace {

void ShowEveryGame(P_Club_Game_List_Start_REQ& request) {
    request.hide = _e_filter_hide::_e_all_no_check;
    request.gametype = static_cast<int32_t>(_e_filter_club_gametype::all);
    request.createtype = static_cast<int32_t>(_e_filter_club_createtype::all);
    request.nlh_stake = request.plo_stake = request.ofc_stake = request.current_player = 0b111111;
    request.tour_buyin = request.nlh_plo_time = 0b111;
    request.tour_gametype = 0b11;
}

} // namespace

void ClubGameRequests::lcs_club_P_Club_New_RingGame_REQ(const _s_club_ringgame_option& data) {
    P_Club_New_RingGmae_REQ request;
    request.data = data;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_New_MTT_REQ(const _s_club_mtt_option& data) {
    P_Club_New_MTT_REQ request;
    request.data = data;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_New_SNG_REQ(const _s_club_sng_option& data) {
    P_Club_New_SNG_REQ request;
    request.data = data;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_Game_List_Start_REQ(int32_t clubNumber, int32_t unionNumber, int32_t s_idx,
                                                           int32_t e_idx, _e_filter_hide filterHide, int32_t gameType,
                                                           int32_t createType, int32_t nlhStake, int32_t ploStake,
                                                           int32_t ofcStake, int32_t tourBuyin, int32_t currentPlayer,
                                                           int32_t tourGameType, int32_t nlhPloTime) {
    P_Club_Game_List_Start_REQ request;
    request.club_no = clubNumber;
    request.union_no = unionNumber;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.hide = filterHide;
    request.gametype = gameType;
    request.createtype = createType;
    request.nlh_stake = nlhStake;
    request.plo_stake = ploStake;
    request.ofc_stake = ofcStake;
    request.tour_buyin = tourBuyin;
    request.current_player = currentPlayer;
    request.tour_gametype = tourGameType;
    request.nlh_plo_time = nlhPloTime;
    if (filterHide == _e_filter_hide::none)
        ShowEveryGame(request);
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__,
                 "Club Number [{0}], s_idx [{1}], e_idx [{2}], filterHide_ [{3}], int gameType_ [{4}], createType_ "
                 "[{5}], nlhStake_ [{6}], ploStake_ [{7}], ofcStake_ [{8}], tourBuyin_ [{9}], currentPlayer_ [{10}], "
                 "tourGameType_ [{11}], nlhPloTime_ [{12}]",
                 clubNumber, s_idx, e_idx, filterHide, gameType, createType, nlhStake, ploStake, ofcStake, tourBuyin,
                 currentPlayer, tourGameType, nlhPloTime);
}

void ClubGameRequests::lcs_club_P_Club_Game_List_End_REQ(int32_t clubNumber) {
    P_Club_Game_List_End_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_RG_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber) {
    P_Club_RG_PresetList_REQ request;
    request.club_no = clubNumber;
    request.si_no = siNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_RG_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                                          const _s_club_rg_preset& ringGameData) {
    P_Club_RG_PresetWrite_REQ request;
    request.club_no = clubNumber;
    request.si_no = siNumber;
    request.rg_data = ringGameData;
    request.rg_data.go_type = _e_game_option::none; // the server expects 0 here, whatever the game
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_MTT_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber) {
    P_Club_MTT_PresetList_REQ request;
    request.club_no = clubNumber;
    request.si_no = siNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_MTT_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                                           const _s_club_mtt_preset& mttData) {
    P_Club_MTT_PresetWrite_REQ request;
    request.club_no = clubNumber;
    request.si_no = siNumber;
    request.mtt_data = mttData;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_Sng_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber) {
    P_Club_Sng_PresetList_REQ request;
    request.club_no = clubNumber;
    request.si_no = siNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_Sng_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                                           const _s_club_sng_preset& sngData) {
    P_Club_Sng_PresetWrite_REQ request;
    request.club_no = clubNumber;
    request.si_no = siNumber;
    request.sng_data = sngData;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubGameRequests::lcs_club_P_Club_Set_StartTime_REQ(int32_t tourNumber, const QString& time) {
    P_Club_Set_StartTime_REQ request;
    request.tour_no = tourNumber;
    request.time = time;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_Stop_MTT_REQ(int32_t tourNumber, int32_t tableNumber, int32_t clubNumber) {
    P_Club_Stop_MTT_REQ request;
    request.tour_no = tourNumber;
    request.table_no = tableNumber;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_Auth_Buyin_List_REQ(int32_t tourNumber, int32_t tableNumber) {
    P_Club_Autho_RegiReq_REQ request;
    request.tour_no = tourNumber;
    request.table_no = tableNumber;
    Send(request, Overlay::None);
    JQDebug::Log(__func__, "tourNumber[{0}] / tableNumber[{1}]", tourNumber, tableNumber);
}

void ClubGameRequests::lcs_club_P_Club_Autho_Buyin_Approve_REQ(int32_t tourNumber, int32_t tableNumber,
                                                               int64_t targetNumber) {
    P_Club_Autho_Buyin_Approve_REQ request;
    request.tour_no = tourNumber;
    request.table_no = tableNumber;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_Autho_Buyin_Reject_REQ(int32_t tourNumber, int32_t tableNumber,
                                                              int64_t targetNumber) {
    P_Club_Autho_Buyin_Reject_REQ request;
    request.tour_no = tourNumber;
    request.table_no = tableNumber;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubGameRequests::lcs_club_P_Club_Autho_OnOff_REQ(int32_t tourNumber, int32_t tableNumber, int8_t onOff) {
    P_Club_Autho_OnOff_REQ request;
    request.tour_no = tourNumber;
    request.table_no = tableNumber;
    request.on_off = onOff;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "[{0}]", onOff);
}
