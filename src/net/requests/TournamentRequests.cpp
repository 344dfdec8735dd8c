/*
 * Sends tournament and sit-and-go requests on the login-server link: lists, registration, details,
 * rankings, prizes and tickets. Much of it comes as streams, where a Start names the rows wanted
 * and an End, carrying the same tournament or table numbers, stops them; no stream is tracked
 * here, so the caller must pair them. What needs care is the overlay. A desktop table process must
 * not wait for an answer that goes to the lobby process, so requests of that kind choose their
 * overlay at the time of the call instead of naming a fixed one.
 */
#include "net/requests/TournamentRequests.h"

#include "net/DesktopLink.h"
#include "protocol/EnumName.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"

namespace {

// The desktop edition does not wait for the end of a sit-and-go stream. A tournament stream's end is answered to the
// lobby process alone, so only a table process has nothing to wait for (SpinnerOutsideTableProcess).
RequestSender::Overlay EndOfStreamOverlay() {
    // Any desktop link gives None, in the lobby process as well as in a table process. Ending a
    // sit-and-go ranking in the desktop lobby thus shows nothing, though starting it shows a
    // spinner; without a desktop link both show one, and in a table process neither does.
    return DesktopLink::Current() ? RequestSender::Overlay::None : RequestSender::Overlay::Spinner;
}

} // namespace

// playList goes into join_list and tournament_list into the field of its own name. Both are
// vectors of int32_t, so mixing them up would compile. The lists and mtt_filter are absent from
// the log.
void TournamentRequests::lcs_tgm_P_MTT_Lists_Start_REQ(int32_t s_idx, int32_t e_idx,
                                                       const std::vector<int32_t>& playList, uint8_t buy_in,
                                                       uint8_t mtt_type, uint8_t tour_game_type, uint8_t mtt_filter,
                                                       const std::vector<int32_t>& tournament_list) {
    Send(__func__,
         P_MTT_Lists_Start_REQ{.s_idx = s_idx,
                               .e_idx = e_idx,
                               .mtt_filter = mtt_filter,
                               .buy_in = buy_in,
                               .mtt_type = mtt_type,
                               .tour_game_type = tour_game_type,
                               .tournament_list = tournament_list,
                               .join_list = playList},
         Overlay::Spinner, "s_idx_ [{0}], e_idx_ [{1}] buyin_ [{2}], type_ [{3}], gametype_ [{4}]", s_idx, e_idx,
         buy_in, mtt_type, tour_game_type);
}

// Even this End shows a spinner, so its answer needs a handler that hides it, or the player waits
// for the time-out. The ends of the ring-game lists use no overlay.
void TournamentRequests::lcs_tgm_P_MTT_Lists_End_REQ() {
    Send(__func__, P_MTT_Lists_End_REQ{}, Overlay::Spinner, "viewidx_");
}

void TournamentRequests::lcs_tgm_P_MTT_Registration_REQ(int32_t tournament_id, int32_t table_no, int32_t cnt,
                                                        int32_t ticket, int32_t starttime, int32_t myClubNumber,
                                                        int64_t gcKey) {
    // The slot is the table that the player registers from: its answer takes up that table again.
    SendFor(__func__, gcKey,
            P_MTT_Registration_REQ{.tournament_id = tournament_id,
                                   .table_no = table_no,
                                   ._cnt = cnt,
                                   ._ticket = ticket,
                                   .relay_start_time = starttime,
                                   .my_club_no = myClubNumber,
                                   .relay_gc_key = gcKey},
            Overlay::Spinner, "tournament_id_ [{0}], table_no_ [{1}],cnt_ [{2}],ticket_ [{3}], starttime_ [{4}]",
            tournament_id, table_no, cnt, ticket, starttime);
}

// Takes no slot, so it goes out by plain Send, unlike the registration.
void TournamentRequests::lcs_tgm_P_MTT_Registration_Cancel_REQ(int32_t tournament_id, int32_t table_no) {
    Send(__func__, P_MTT_Registration_Cancel_REQ{._tournament_id = tournament_id, ._table_no = table_no},
         Overlay::Spinner, "tournament_id_ [{0}], table_no_ [{1}]", tournament_id, table_no);
}

// The overlay is a fixed spinner, not one that depends on the process, and the End below does the
// same. A call from a desktop table process would therefore cover that table.
void TournamentRequests::lcs_tgm_P_MTT_Detail_Info_REQ(int32_t touridx) {
    Send(__func__, P_MTT_Detail_Info_REQ{.tour_no = touridx}, Overlay::Spinner, "touridx_ [{0}]", touridx);
}

void TournamentRequests::lcs_tgm_P_MTT_Detail_Info_End_REQ(int32_t touridx) {
    Send(__func__, P_MTT_Detail_Info_End_REQ{.tour_no = touridx}, Overlay::Spinner, "touridx_ [{0}]", touridx);
}

// In a desktop table process the overlay becomes None. In the desktop lobby, or where
// DesktopLink::Current() is null, it stays a spinner. The log names the tournament but not the
// entry or the club flag.
void TournamentRequests::lcs_tgm_P_MTT_InGame_Info_REQ(int32_t tour_No, int8_t entry_no, bool isClub) {
    Send(__func__, P_MTT_InGame_Info_REQ{.tour_no = tour_No, .is_club = isClub, .entry_no = entry_no},
         SpinnerOutsideTableProcess(), "tour_No_ [{0}]", tour_No);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Info_End_REQ(int32_t tour_idx) {
    Send(__func__, P_MTT_InGame_Info_End_REQ{.tour_no = tour_idx}, SpinnerOutsideTableProcess(), "tour_idx_ [{0}]",
         tour_idx);
}

// Asks for a range of rows and covers the screen with the Blocker, which shows nothing, so
// scrolling through a ranking does not flash a spinner. The Blocker too is dropped in a table
// process.
void TournamentRequests::lcs_tgm_P_MTT_InGame_Ranking_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx, bool is_club) {
    Send(__func__, P_MTT_InGame_Ranking_REQ{.tour_no = tour_no, .s_idx = s_idx, .e_idx = e_idx, .is_club = is_club},
         OutsideTableProcess(Overlay::Blocker), "tour_idx_ [{0}], s_idx_ [{1}], e_idx_ [{2}]", tour_no, s_idx, e_idx);
}

// Needs no row range: the tournament number alone names the ranking to stop.
void TournamentRequests::lcs_tgm_P_MTT_InGame_Ranking_End_REQ(int32_t tour_idx) {
    Send(__func__, P_MTT_InGame_Ranking_End_REQ{.tour_no = tour_idx}, SpinnerOutsideTableProcess(), "tour_idx_ [{0}]",
         tour_idx);
}

// Takes the same rows and overlay as the ranking but has no club flag.
void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx) {
    Send(__func__, P_MTT_InGame_Tables_REQ{.tour_no = tour_no, .s_idx = s_idx, .e_idx = e_idx},
         OutsideTableProcess(Overlay::Blocker), "tour_idx_ [{0}], s_idx_ [{1}], e_idx_ [{2}]", tour_no, s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_End_REQ(int32_t tour_idx) {
    Send(__func__, P_MTT_InGame_Tables_End_REQ{.tour_no = tour_idx}, SpinnerOutsideTableProcess(), "tour_no [{0}]",
         tour_idx);
}

// Watches one table of the tournament, so the End below must repeat both numbers: a start for
// tournament 40, table 2 is ended with (40, 2).
void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_Detail_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_MTT_InGame_Tables_Detail_REQ{.tour_no = tour_no, .table_no = table_no},
         SpinnerOutsideTableProcess(), "tour_idx_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_MTT_InGame_Tables_Detail_End_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_MTT_InGame_Tables_Detail_End_REQ{.tour_no = tour_no, .table_no = table_no},
         SpinnerOutsideTableProcess(), "tour_idx_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Blinds_Start_REQ(int32_t tour_no) {
    Send(__func__, P_MTT_Blinds_Start_REQ{.tour_no = tour_no}, SpinnerOutsideTableProcess(), "tour_no_ [{0}]", tour_no);
}

// The prize rows are asked for by range, while the End that follows names just the tournament.
void TournamentRequests::lcs_tgm_P_MTT_Prize_Start_REQ(int32_t tour_no, int32_t s_idx, int32_t e_idx) {
    Send(__func__, P_MTT_Prize_Start_REQ{.tour_no = tour_no, .s_idx = s_idx, .e_idx = e_idx},
         SpinnerOutsideTableProcess(), "tour_no_ [{0}], s_idx_ [{1}], e_idx_ [{2}]", tour_no, s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_Prize_End_REQ(int32_t tour_no) {
    Send(__func__, P_MTT_Prize_End_REQ{.tour_no = tour_no}, SpinnerOutsideTableProcess(), "tour_no_ [{0}]", tour_no);
}

void TournamentRequests::lcs_tgm_P_MTT_TicketBox_REQ() {
    Send(__func__, P_TicketBox_REQ{}, Overlay::Spinner, "nothing");
}

// Asks by ticket number, not by tournament number. Both are int32_t, so a mix-up would compile and
// ask about something else.
void TournamentRequests::lcs_tgm_P_Ticket_Tourneys_REQ(int32_t ticket_no) {
    Send(__func__, P_Ticket_Tourneys_REQ{.ticket_no = ticket_no}, Overlay::Spinner, "ticket_no_ [{0}]", ticket_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Ticket_View_Lists_End_REQ() {
    Send(__func__, P_MTT_Ticket_View_Lists_End_REQ{}, Overlay::Spinner, "nothing");
}

// Takes the number of a structure, whereas the method below takes the number of a tournament. The
// two are not interchangeable although both are int32_t.
void TournamentRequests::lcs_tgm_P_MTT_Tour_Struct_REQ(int32_t tour_struct_no) {
    Send(__func__, P_MTT_Tour_Struct_REQ{.tour_struct_no = tour_struct_no}, Overlay::Spinner, "tour_struct_no [{0}]",
         tour_struct_no);
}

void TournamentRequests::lcs_tgm_P_MTT_Tour_Struct_Info_REQ(int32_t tour_no) {
    // A table process waits for nothing: the answer opens the information in the lobby window.
    Send(__func__, P_MTT_Tour_Struct_Info_REQ{.tour_no = tour_no}, SpinnerOutsideTableProcess(), "tour_no [{0}]",
         tour_no);
}

// The row range comes last among the parameters but first in the message, as the order of its
// fields demands. The log gives the number of tags alone, so three tags show as count [3] without
// the range.
void TournamentRequests::lcs_tgm_P_MTT_Tour_Tag_Start_REQ(const std::vector<int32_t>& tag_list, int32_t startIdx,
                                                          int32_t endIdx) {
    Send(__func__, P_MTT_Tour_Tag_Start_REQ{.s_idx = startIdx, .e_idx = endIdx, .tag_list = tag_list}, Overlay::Blocker,
         "tag_list count [{0}]", tag_list.size());
}

// Ends the tag list without naming tags or rows, and shows a spinner where the start uses the
// Blocker.
void TournamentRequests::lcs_tgm_P_MTT_Tour_Tag_Start_End_REQ() {
    Send(__func__, P_MTT_Tour_Tag_Start_End_REQ{}, Overlay::Spinner, "nothing");
}

// relay_key is sent as relay_client_key and has no part in choosing the link.
void TournamentRequests::lcs_tgm_P_MTT_Tour_Enter_REQ(int32_t tour_no, int32_t relay_key) {
    Send(__func__, P_MTT_Tour_Enter_REQ{._tour_no = tour_no, .relay_client_key = relay_key}, Overlay::Spinner,
         "tour_no_ [{0}] relay_key_ [{1}]", tour_no, relay_key);
}

// A sit-and-go stream's start is answered to the lobby process alone, as a tournament's is: a table window that waited
// for it would be held by a refused start until its time-out, which then blames the connection.
void TournamentRequests::lcs_tgm_P_SNG_Ranking_Start_REQ(int32_t tour_no, int32_t table_no, int32_t s_idx,
                                                         int32_t e_idx, bool is_club) {
    // A sit-and-go is named by tournament and table number together, so the two must be kept from
    // here until lcs_tgm_P_SNG_Ranking_End_REQ.
    Send(__func__,
         P_SNG_Ranking_Start_REQ{
             .tour_no = tour_no, .table_no = table_no, .s_idx = s_idx, .e_idx = e_idx, .is_club = is_club},
         SpinnerOutsideTableProcess(), "tour_no_ [{0}], table_no_ [{1}], s_idx_ [{2}], e_idx_ [{3}]", tour_no, table_no,
         s_idx, e_idx);
}

// Uses EndOfStreamOverlay, not the helper of its Start: with the latter, the desktop lobby would
// put up a spinner for an end it does not wait for.
void TournamentRequests::lcs_tgm_P_SNG_Ranking_End_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_SNG_Ranking_End_REQ{.tour_no = tour_no, .table_no = table_no}, EndOfStreamOverlay(),
         "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_Blinds_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_SNG_Blinds_REQ{.tour_no = tour_no, .table_no = table_no}, Overlay::Spinner,
         "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

// Follows the ranking start in its overlay, but there is no club flag to pass.
void TournamentRequests::lcs_tgm_P_SNG_Prize_Start_REQ(int32_t tour_no, int32_t table_no, int32_t s_idx,
                                                       int32_t e_idx) {
    Send(__func__, P_SNG_Prize_Start_REQ{.tour_no = tour_no, .table_no = table_no, .s_idx = s_idx, .e_idx = e_idx},
         SpinnerOutsideTableProcess(), "tour_no_ [{0}], table_no_ [{1}], s_idx_ [{2}], e_idx_ [{3}]", tour_no, table_no,
         s_idx, e_idx);
}

// Repeats the tournament and table of the start and leaves out the rows, which the server does not
// get again.
void TournamentRequests::lcs_tgm_P_SNG_Prize_End_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_SNG_Prize_End_REQ{.tour_no = tour_no, .table_no = table_no}, EndOfStreamOverlay(),
         "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

// Start and End of the details carry the same two numbers and differ in the overlay: in the
// desktop lobby the start waits under a spinner and the end does not.
void TournamentRequests::lcs_tgm_P_SNG_Detail_Start_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_SNG_Detail_Start_REQ{.tour_no = tour_no, .table_no = table_no}, SpinnerOutsideTableProcess(),
         "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

void TournamentRequests::lcs_tgm_P_SNG_Detail_End_REQ(int32_t tour_no, int32_t table_no) {
    Send(__func__, P_SNG_Detail_End_REQ{.tour_no = tour_no, .table_no = table_no}, EndOfStreamOverlay(),
         "tour_no_ [{0}], table_no_ [{1}]", tour_no, table_no);
}

// Here playList fills tournament_list, while the tournament list above puts its playList into
// join_list. Copying one call to write the other would therefore fill the wrong field. The log
// counts neither list entries nor names them, so an empty playList looks like any other.
void TournamentRequests::lcs_tgm_P_SNG_List_Start_REQ(int32_t s_idx, int32_t e_idx,
                                                      const std::vector<int32_t>& playList, uint8_t buyin,
                                                      uint8_t tour_game_type) {
    Send(__func__,
         P_SNG_List_Start_REQ{.s_idx = s_idx,
                              .e_idx = e_idx,
                              .buyin = buyin,
                              .tour_game_type = tour_game_type,
                              .tournament_list = playList},
         Overlay::Spinner, "s_idx_ [{0}], e_idx_ [{1}], buyin_ [{2}], type_ [{3}]", s_idx, e_idx, buyin,
         tour_game_type);
}

// The text has no value to fill in, so the log reads "tour_no_" as it stands, and the message
// names no tournament either.
void TournamentRequests::lcs_tgm_P_SNG_List_End_REQ() {
    Send(__func__, P_SNG_List_End_REQ{}, Overlay::Spinner, "tour_no_");
}

// cnt belongs to the question: a check made for one count says nothing about another, so a changed
// count needs a new call.
void TournamentRequests::lcs_tgm_P_Buyin_Ticket_Check_REQ(int32_t tour_no, int32_t table_no, int32_t cnt) {
    Send(__func__, P_Buyin_Ticket_Check_REQ{.tour_no = tour_no, .table_no = table_no, .cnt = cnt}, Overlay::Spinner,
         "tour_no_ [{0}] table_no_[{1}], cnt[{2}]", tour_no, table_no, cnt);
}

// Names a speed and an si_no instead of a tournament, so it can be asked before any tournament
// exists. Both enums are logged by name.
void TournamentRequests::lcs_tgm_P_MTT_Blind_Structure_REQ(_e_bliend_up_speed gameSpeed, _e_si_no si_no) {
    Send(__func__, P_MTT_Blind_Structure_REQ{.game_speed = gameSpeed, .si_no = si_no}, Overlay::Spinner,
         "gameSpeed_ [{0}] si_no_ [{1}]", EnumName(gameSpeed), EnumName(si_no));
}

// Asks for a range of rows; lcs_tgm_P_MTT_Recommended_End_REQ ends it without repeating the range.
void TournamentRequests::lcs_tgm_P_MTT_Recommended_REQ(int32_t s_idx, int32_t e_idx) {
    Send(__func__, P_MTT_Recommended_REQ{.s_idx = s_idx, .e_idx = e_idx}, Overlay::Spinner, "s_idx_ [{0}] e_idx_ [{1}]",
         s_idx, e_idx);
}

void TournamentRequests::lcs_tgm_P_MTT_Recommended_End_REQ() {
    Send(__func__, P_MTT_Recommended_End_REQ{}, Overlay::Spinner, "send");
}

// tournamentID is sent as tour_no, the same field name that the detail and ranking requests use.
void TournamentRequests::lcs_tgm_P_MTT_Lobby_Banner_REQ(int32_t tournamentID) {
    Send(__func__, P_MTT_Lobby_Banner_REQ{.tour_no = tournamentID}, Overlay::Spinner, "tournamentID_ [{0}]",
         tournamentID);
}
