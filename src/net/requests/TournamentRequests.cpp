#include "net/requests/TournamentRequests.h"

#include "framework/JQDebug.h"
#include "net/DesktopLink.h"
#include "protocol/EnumName.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"

namespace {

// The desktop edition does not wait for the end of a sit-and-go stream.
RequestSender::Overlay EndOfStreamOverlay() {
    return DesktopLink::Current() ? RequestSender::Overlay::None : RequestSender::Overlay::Spinner;
}

// A tournament stream's end is answered to the lobby process alone, so a table process has nothing to wait for.
RequestSender::Overlay EndOfTournamentStreamOverlay() {
    const DesktopLink* desktop = DesktopLink::Current();
    return desktop && desktop->IsTableProcess() ? RequestSender::Overlay::None : RequestSender::Overlay::Spinner;
}

} // namespace

void TournamentRequests::lcs_tgm_P_MTT_Lists_Start_REQ(int32_t s_idx, int32_t e_idx,
                                                       const std::vector<int32_t>& playList, uint8_t buy_in,
                                                       uint8_t mtt_type, uint8_t tour_game_type, uint8_t mtt_filter,
                                                       const std::vector<int32_t>& tournament_list) {
    P_MTT_Lists_Start_REQ request;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.join_list = playList;
    request.buy_in = buy_in;
    request.mtt_type = mtt_type;
    request.tour_game_type = tour_game_type;
    request.mtt_filter = mtt_filter;
    request.tournament_list = tournament_list;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "s_idx_ [{0}], e_idx_ [{1}] buyin_ [{2}], type_ [{3}], gametype_ [{4}]", s_idx, e_idx,
                 buy_in, mtt_type, tour_game_type);
}

void TournamentRequests::lcs_tgm_P_MTT_Lists_End_REQ() {
    Send(P_MTT_Lists_End_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "viewidx_");
}

void TournamentRequests::lcs_tgm_P_MTT_Registration_REQ(int32_t tournament_id, int32_t table_no, int32_t cnt,
                                                        int32_t ticket, int32_t starttime, int32_t myClubNumber,
                                                        int64_t gcKey) {
    P_MTT_Registration_REQ request;
    request.tournament_id = tournament_id;
    request.table_no = table_no;
    request._cnt = cnt;
    request._ticket = ticket;
    request.relay_start_time = starttime;
    request.my_club_no = myClubNumber;
    request.relay_gc_key = gcKey;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tournament_id_ [{0}], table_no_ [{1}],cnt_ [{2}],ticket_ [{3}], starttime_ [{4}]",
                 tournament_id, table_no, cnt, ticket, starttime);
}

void TournamentRequests::lcs_tgm_P_MTT_Registration_Cancel_REQ(int32_t tournament_id, int32_t table_no) {
    P_MTT_Registration_Cancel_REQ request;
    request._tournament_id = tournament_id;
    request._table_no = table_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tournament_id_ [{0}], table_no_ [{1}]", tournament_id, table_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Detail_Info_REQ(int32_t touridx) {
    P_MTT_Detail_Info_REQ request;
    request.tour_no = touridx;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "touridx_ [{0}]", touridx);
}

void TournamentRequests::lcs_tgm_P_MTT_Detail_Info_End_REQ(int32_t touridx) {
    P_MTT_Detail_Info_End_REQ request;
    request.tour_no = touridx;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "touridx_ [{0}]", touridx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Info_REQ(int32_t tour_No, int8_t entry_no, bool isClub) {
    P_MTT_InGame_Info_REQ request;
    request.tour_no = tour_No;
    request.entry_no = entry_no;
    request.is_club = isClub;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_No_ [{0}]", tour_No);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Info_End_REQ(int32_t tour_idx) {
    P_MTT_InGame_Info_End_REQ request;
    request.tour_no = tour_idx;
    Send(request, EndOfTournamentStreamOverlay());
    JQDebug::Log(__func__, "tour_idx_ [{0}]", tour_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Ranking_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx, bool is_club) {
    P_MTT_InGame_Ranking_REQ request;
    request.tour_no = tour_no;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.is_club = is_club;
    Send(request, Overlay::Blocker);
    JQDebug::Log(__func__, "tour_idx_ [{0}], s_idx_ [{1}], e_idx_ [{2}]", tour_no, s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Ranking_End_REQ(int32_t tour_idx) {
    P_MTT_InGame_Ranking_End_REQ request;
    request.tour_no = tour_idx;
    Send(request, EndOfTournamentStreamOverlay());
    JQDebug::Log(__func__, "tour_idx_ [{0}]", tour_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx) {
    P_MTT_InGame_Tables_REQ request;
    request.tour_no = tour_no;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    Send(request, Overlay::Blocker);
    JQDebug::Log(__func__, "tour_idx_ [{0}], s_idx_ [{1}], e_idx_ [{2}]", tour_no, s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_End_REQ(int32_t tour_idx) {
    P_MTT_InGame_Tables_End_REQ request;
    request.tour_no = tour_idx;
    Send(request, EndOfTournamentStreamOverlay());
    JQDebug::Log(__func__, "tour_no [{0}]", tour_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_Detail_REQ(int32_t tour_no, int32_t table_no) {
    P_MTT_InGame_Tables_Detail_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_idx_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_Detail_End_REQ(int32_t tour_no, int32_t table_no) {
    P_MTT_InGame_Tables_Detail_End_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, EndOfTournamentStreamOverlay());
    JQDebug::Log(__func__, "tour_idx_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Blinds_Start_REQ(int32_t tour_no) {
    P_MTT_Blinds_Start_REQ request;
    request.tour_no = tour_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}]", tour_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Prize_Start_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx) {
    P_MTT_Prize_Start_REQ request;
    request.tour_no = tour_no;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}], s_idx_ [{1}], e_idx_ [{2}]", tour_no, s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_Prize_End_REQ(int32_t tour_no) {
    P_MTT_Prize_End_REQ request;
    request.tour_no = tour_no;
    Send(request, EndOfTournamentStreamOverlay());
    JQDebug::Log(__func__, "tour_no_ [{0}]", tour_no);
}

void TournamentRequests::lcs_tgm_P_MTT_TicketBox_REQ() {
    Send(P_TicketBox_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "nothing");
}

void TournamentRequests::lcs_tgm_P_Ticket_Tourneys_REQ(int32_t ticket_no) {
    P_Ticket_Tourneys_REQ request;
    request.ticket_no = ticket_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "ticket_no_ [{0}]", ticket_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Ticket_View_Lists_End_REQ() {
    Send(P_MTT_Ticket_View_Lists_End_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "nothing");
}

void TournamentRequests::lcs_tgm_P_MTT_Tour_Struct_REQ(int32_t tour_struct_no) {
    P_MTT_Tour_Struct_REQ request;
    request.tour_struct_no = tour_struct_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_struct_no [{0}]", tour_struct_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Tour_Struct_Info_REQ(int32_t tour_no) {
    P_MTT_Tour_Struct_Info_REQ request;
    request.tour_no = tour_no;
    // A table process waits for nothing: the answer opens the information in the lobby window.
    const DesktopLink* desktop = DesktopLink::Current();
    Send(request, desktop && desktop->IsTableProcess() ? Overlay::None : Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no [{0}]", tour_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Tour_Tag_Start_REQ(const std::vector<int32_t>& tag_list, int32_t startIdx,
                                                          int32_t endIdx) {
    P_MTT_Tour_Tag_Start_REQ request;
    request.tag_list = tag_list;
    request.s_idx = startIdx;
    request.e_idx = endIdx;
    Send(request, Overlay::Blocker);
    JQDebug::Log(__func__, "tag_list count [{0}]", tag_list.size());
}

void TournamentRequests::lcs_tgm_P_MTT_Tour_Tag_Start_End_REQ() {
    Send(P_MTT_Tour_Tag_Start_End_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "nothing");
}

void TournamentRequests::lcs_tgm_P_MTT_Tour_Enter_REQ(int32_t tour_no, int32_t relay_key) {
    P_MTT_Tour_Enter_REQ request;
    request._tour_no = tour_no;
    request.relay_client_key = relay_key;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}] relay_key_ [{1}]", tour_no, relay_key);
}

void TournamentRequests::lcs_tgm_P_SNG_Ranking_Start_REQ(int32_t tour_no, int32_t table_no, int32_t s_idx,
                                                         int32_t e_idx, bool is_club) {
    P_SNG_Ranking_Start_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.is_club = is_club;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}], s_idx_ [{2}], e_idx_ [{3}]", tour_no, table_no, s_idx,
                 e_idx);
}

void TournamentRequests::lcs_tgm_P_SNG_Ranking_End_REQ(int32_t tour_no, int32_t table_no) {
    P_SNG_Ranking_End_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, EndOfStreamOverlay());
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_Blinds_REQ(int32_t tour_no, int32_t table_no) {
    P_SNG_Blinds_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_Prize_Start_REQ(int32_t tour_no, int32_t table_no, int32_t s_idx,
                                                       int32_t e_idx) {
    P_SNG_Prize_Start_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}], s_idx_ [{2}], e_idx_ [{3}]", tour_no, table_no, s_idx,
                 e_idx);
}

void TournamentRequests::lcs_tgm_P_SNG_Prize_End_REQ(int32_t tour_no, int32_t table_no) {
    P_SNG_Prize_End_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, EndOfStreamOverlay());
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_Detail_Start_REQ(int32_t tour_no, int32_t table_no) {
    P_SNG_Detail_Start_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_Detail_End_REQ(int32_t tour_no, int32_t table_no) {
    P_SNG_Detail_End_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    Send(request, EndOfStreamOverlay());
    JQDebug::Log(__func__, "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_List_Start_REQ(int32_t s_idx, int32_t e_idx,
                                                      const std::vector<int32_t>& playList, uint8_t buyin,
                                                      uint8_t tour_game_type) {
    P_SNG_List_Start_REQ request;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.tournament_list = playList;
    request.buyin = buyin;
    request.tour_game_type = tour_game_type;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "s_idx_ [{0}], e_idx_ [{1}], buyin_ [{2}], type_ [{3}]", s_idx, e_idx, buyin,
                 tour_game_type);
}

void TournamentRequests::lcs_tgm_P_SNG_List_End_REQ() {
    Send(P_SNG_List_End_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_");
}

void TournamentRequests::lcs_tgm_P_Buyin_Ticket_Check_REQ(int32_t tour_no, int32_t table_no, int32_t cnt) {
    P_Buyin_Ticket_Check_REQ request;
    request.tour_no = tour_no;
    request.table_no = table_no;
    request.cnt = cnt;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tour_no_ [{0}] table_no_[{1}], cnt[{2}]", tour_no, table_no, cnt);
}

void TournamentRequests::lcs_tgm_P_MTT_Blind_Structure_REQ(_e_bliend_up_speed gameSpeed, _e_si_no si_no) {
    P_MTT_Blind_Structure_REQ request;
    request.game_speed = gameSpeed;
    request.si_no = si_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "gameSpeed_ [{0}] si_no_ [{1}]", EnumName(gameSpeed), EnumName(si_no));
}

void TournamentRequests::lcs_tgm_P_MTT_Recommended_REQ(int32_t s_idx, int32_t e_idx) {
    P_MTT_Recommended_REQ request;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "s_idx_ [{0}] e_idx_ [{1}]", s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_Recommended_End_REQ() {
    Send(P_MTT_Recommended_End_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "send");
}

void TournamentRequests::lcs_tgm_P_MTT_Lobby_Banner_REQ(int32_t tournamentID) {
    P_MTT_Lobby_Banner_REQ request;
    request.tour_no = tournamentID;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "tournamentID_ [{0}]", tournamentID);
}
