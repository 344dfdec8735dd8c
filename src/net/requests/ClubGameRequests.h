#pragma once

#include "net/requests/RequestSender.h"
#include "protocol/WireEnums.h"

#include <QString>

#include <cstdint>

struct _s_club_mtt_option;
struct _s_club_mtt_preset;
struct _s_club_rg_preset;
struct _s_club_ringgame_option;
struct _s_club_sng_option;
struct _s_club_sng_preset;

// A club's game list, creating games, presets, and hosting a club tournament.
class ClubGameRequests : public virtual RequestSender {
public:
    void lcs_club_P_Club_New_RingGame_REQ(const _s_club_ringgame_option& data);
    void lcs_club_P_Club_New_MTT_REQ(const _s_club_mtt_option& data);
    void lcs_club_P_Club_New_SNG_REQ(const _s_club_sng_option& data);
    // A filterHide of none means that the player has set no filter: the other filters are then ignored.
    void lcs_club_P_Club_Game_List_Start_REQ(int32_t clubNumber, int32_t unionNumber, int32_t s_idx, int32_t e_idx,
                                             _e_filter_hide filterHide, int32_t gameType, int32_t createType,
                                             int32_t nlhStake, int32_t ploStake, int32_t ofcStake, int32_t tourBuyin,
                                             int32_t currentPlayer, int32_t tourGameType, int32_t nlhPloTime);
    void lcs_club_P_Club_Game_List_End_REQ(int32_t clubNumber);
    // The server keeps a blind structure and a prize pool per kind of game; no screen asks for them yet.
    void lcs_club_P_Club_Blind_Struct_REQ(int32_t blindType);
    void lcs_club_P_Club_Prize_Pool_REQ(_e_si_no siNumber);
    void lcs_club_P_Club_RG_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber);
    void lcs_club_P_Club_RG_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber,
                                            const _s_club_rg_preset& ringGameData);
    void lcs_club_P_Club_MTT_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber);
    void lcs_club_P_Club_MTT_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber, const _s_club_mtt_preset& mttData);
    void lcs_club_P_Club_Sng_PresetList_REQ(int32_t clubNumber, _e_si_no siNumber);
    void lcs_club_P_Club_Sng_PresetWrite_REQ(int32_t clubNumber, _e_si_no siNumber, const _s_club_sng_preset& sngData);
    void lcs_club_P_Club_Set_StartTime_REQ(int32_t tourNumber, const QString& time);
    void lcs_club_P_Club_Stop_MTT_REQ(int32_t tourNumber, int32_t tableNumber, int32_t clubNumber);
    void lcs_club_P_Club_Auth_Buyin_List_REQ(int32_t tourNumber, int32_t tableNumber);
    void lcs_club_P_Club_Autho_Buyin_Approve_REQ(int32_t tourNumber, int32_t tableNumber, int64_t targetNumber);
    void lcs_club_P_Club_Autho_Buyin_Reject_REQ(int32_t tourNumber, int32_t tableNumber, int64_t targetNumber);
    void lcs_club_P_Club_Autho_OnOff_REQ(int32_t tourNumber, int32_t tableNumber, int8_t onOff);
};
