/*
 * Declares the MTT, SNG and ticket requests that a caller sends through the shared RequestSender
 * base. The methods return void, so an answer has to be picked up elsewhere than at the call.
 * Whoever opens a subscription must keep the numbers it used, because many End calls name the
 * tournament again, and some the table too. Virtual inheritance lets a class join this group with
 * another one, such as UnionRequests, around a single RequestSender.
 */
#pragma once

#include "net/requests/RequestSender.h"
#include "protocol/WireEnums.h"
#include "protocol/tournament/TournamentEnums.h"

#include <cstdint>
#include <vector>

// Tournament lists, information, registration and tickets. A request that has an End partner opens a subscription,
// which lasts until the partner is sent.
class TournamentRequests : public virtual RequestSender {
public:
    // playList holds the tournaments that the player is registered in.
    void lcs_tgm_P_MTT_Lists_Start_REQ(int32_t s_idx, int32_t e_idx, const std::vector<int32_t>& playList,
                                       uint8_t buy_in, uint8_t mtt_type, uint8_t tour_game_type, uint8_t mtt_filter,
                                       const std::vector<int32_t>& tournament_list = {});
    // Carries no range or filter, so the call itself can't tell apart two lists that were started
    // with different ones.
    void lcs_tgm_P_MTT_Lists_End_REQ();
    // Six int32_t values stand side by side, so swapped arguments, such as table_no and cnt, still
    // compile. gcKey is 64 bits wide: held in an int32_t on the way here, it would lose its upper
    // half.
    void lcs_tgm_P_MTT_Registration_REQ(int32_t tournament_id, int32_t table_no, int32_t cnt, int32_t ticket,
                                        int32_t starttime, int32_t myClubNumber, int64_t gcKey);
    void lcs_tgm_P_MTT_Registration_Cancel_REQ(int32_t tournament_id, int32_t table_no);
    void lcs_tgm_P_MTT_Detail_Info_REQ(int32_t touridx);
    void lcs_tgm_P_MTT_Detail_Info_End_REQ(int32_t touridx);
    // entry_no is a signed byte, from -128 to 127. A wider integer variable narrows implicitly in
    // the call, so 200 would arrive as -56.
    void lcs_tgm_P_MTT_InGame_Info_REQ(int32_t tour_No, int8_t entry_no, bool isClub);
    void lcs_tgm_P_MTT_InGame_Info_End_REQ(int32_t tour_idx);
    void lcs_tgm_P_MTT_InGame_Ranking_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx, bool is_club);
    void lcs_tgm_P_MTT_InGame_Ranking_End_REQ(int32_t tour_idx);
    void lcs_tgm_P_MTT_InGame_Tables_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx);
    void lcs_tgm_P_MTT_InGame_Tables_End_REQ(int32_t tour_idx);
    void lcs_tgm_P_MTT_InGame_Tables_Detail_REQ(int32_t tour_no, int32_t table_no);
    // Takes the table as well as the tournament: (7, 3) names table 3 of tournament 7 and says
    // nothing of table 4.
    void lcs_tgm_P_MTT_InGame_Tables_Detail_End_REQ(int32_t tour_no, int32_t table_no);
    void lcs_tgm_P_MTT_Blinds_Start_REQ(int32_t tour_no);
    void lcs_tgm_P_MTT_Prize_Start_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx);
    void lcs_tgm_P_MTT_Prize_End_REQ(int32_t tour_no);
    void lcs_tgm_P_MTT_TicketBox_REQ();
    void lcs_tgm_P_Ticket_Tourneys_REQ(int32_t ticket_no);
    void lcs_tgm_P_MTT_Ticket_View_Lists_End_REQ();
    void lcs_tgm_P_MTT_Tour_Struct_REQ(int32_t tour_struct_no);
    void lcs_tgm_P_MTT_Tour_Struct_Info_REQ(int32_t tour_no);
    // The tags come before the range here, the other way round from the MTT and SNG list requests.
    void lcs_tgm_P_MTT_Tour_Tag_Start_REQ(const std::vector<int32_t>& tag_list, int32_t startIdx, int32_t endIdx);
    void lcs_tgm_P_MTT_Tour_Tag_Start_End_REQ();
    void lcs_tgm_P_MTT_Tour_Enter_REQ(int32_t tour_no, int32_t relay_key);
    void lcs_tgm_P_SNG_Ranking_Start_REQ(int32_t tour_no, int32_t table_no, int32_t s_idx, int32_t e_idx, bool is_club);
    void lcs_tgm_P_SNG_Ranking_End_REQ(int32_t tour_no, int32_t table_no);
    void lcs_tgm_P_SNG_Blinds_REQ(int32_t tour_no, int32_t table_no);
    void lcs_tgm_P_SNG_Prize_Start_REQ(int32_t tour_no, int32_t table_no, int32_t s_idx, int32_t e_idx);
    void lcs_tgm_P_SNG_Prize_End_REQ(int32_t tour_no, int32_t table_no);
    void lcs_tgm_P_SNG_Detail_Start_REQ(int32_t tour_no, int32_t table_no);
    void lcs_tgm_P_SNG_Detail_End_REQ(int32_t tour_no, int32_t table_no);
    void lcs_tgm_P_SNG_List_Start_REQ(int32_t s_idx, int32_t e_idx, const std::vector<int32_t>& playList, uint8_t buyin,
                                      uint8_t tour_game_type);
    void lcs_tgm_P_SNG_List_End_REQ();
    void lcs_tgm_P_Buyin_Ticket_Check_REQ(int32_t tour_no, int32_t table_no, int32_t cnt);
    // Takes no tournament number, so the two enum values are all that a caller needs.
    void lcs_tgm_P_MTT_Blind_Structure_REQ(_e_bliend_up_speed gameSpeed, _e_si_no si_no);
    void lcs_tgm_P_MTT_Recommended_REQ(int32_t s_idx, int32_t e_idx);
    void lcs_tgm_P_MTT_Recommended_End_REQ();
    void lcs_tgm_P_MTT_Lobby_Banner_REQ(int32_t tournamentID);
};
