/*
 * Builds the lobby's messages and hands them to Send on the login-server link. Address, event and
 * popup requests cover the screen with a spinner, while the starts and ends of the ring-game lists
 * use no overlay, so the player can go on using the lobby while rows arrive. No method checks its
 * arguments or keeps a record of what is subscribed, so pairing each Start with its End is left to
 * the caller.
 */
#include "net/requests/LobbyRequests.h"

#include "protocol/lobby/RingMessages.h"

// Sends the same message as the list version, with one entry: gs_no 3 and key 7 become a list
// holding the single pair {3, 7}.
void LobbyRequests::lcs_P_GS_Info_REQ(int32_t gs_no, int32_t relay_client_key) {
    Send(__func__, P_GS_Info_REQ{.reqDataList = {{gs_no, relay_client_key}}}, Overlay::Spinner,
         "gs_no_ [{0}] relay_client_key_ [{1}]", gs_no, relay_client_key);
}

// The list goes out as given, even when empty, and nothing of it is logged beyond the operation's
// name.
void LobbyRequests::lcs_P_GS_Info_List_REQ(const std::vector<P_GS_Info_REQ::ReqData>& reqDataList) {
    Send(__func__, P_GS_Info_REQ{.reqDataList = reqDataList}, Overlay::Spinner);
}

void LobbyRequests::lcs_P_Live_Event_REQ() {
    Send(__func__, P_Live_Event_REQ{}, Overlay::Spinner);
}

void LobbyRequests::lcs_P_Live_Event_Info_REQ() {
    Send(__func__, P_Live_Event_Info_REQ{}, Overlay::Spinner);
}

void LobbyRequests::lcs_P_PupUpList_REQ() {
    Send(__func__, P_PupUpList_REQ{}, Overlay::Spinner);
}

// game_option travels in the field filter_ofc. si_no is sent too but does not appear in the log
// line.
void LobbyRequests::lcs_ring_P_RingGame_Table_Info_Start_REQ(int32_t s_idx, int32_t e_idx, _e_si_no si_no,
                                                             uint8_t filter_hide, uint8_t filter_player,
                                                             uint8_t game_option) {
    Send(__func__,
         P_RingGame_Table_Info_Start_REQ{.s_idx = s_idx,
                                         .e_idx = e_idx,
                                         .si_no = si_no,
                                         .filter_hide = filter_hide,
                                         .filter_player = filter_player,
                                         .filter_ofc = game_option},
         Overlay::None, "s_idx_ [{0}], e_idx_ [{1}], hide [{2}], player [{3}], gameOption [{4}]", s_idx, e_idx,
         filter_hide, filter_player, game_option);
}

// The End names no rows, so it cannot end just a part of the range that was started.
void LobbyRequests::lcs_ring_P_RingGame_Table_Info_End_REQ() {
    Send(__func__, P_RingGame_Table_Info_End_REQ{}, Overlay::None, "viewidx");
}

void LobbyRequests::lcs_ring_P_RingGame_Table_detail_Info_Start_REQ(int32_t table_no) {
    Send(__func__, P_RingGame_Table_detail_Info_Start_REQ{.table_no = table_no}, Overlay::None, "table_no_ [{0}]",
         table_no);
}

void LobbyRequests::lcs_ring_P_RingGame_Table_detail_Info_End_REQ() {
    Send(__func__, P_RingGame_Table_detail_Info_End_REQ{}, Overlay::None, "nothing");
}

void LobbyRequests::lcs_ring_P_RingGame_Group_Info_Start_REQ(int32_t s_idx, int32_t e_idx, _e_si_no si_no) {
    Send(__func__, P_RingGame_Group_Info_Start_REQ{.s_idx = s_idx, .e_idx = e_idx, .si_no = si_no}, Overlay::None,
         "s_idx_ [{0}], e_idx_ [{1}]", s_idx, e_idx);
}

void LobbyRequests::lcs_ring_P_RingGame_Group_Info_End_REQ() {
    Send(__func__, P_RingGame_Group_Info_End_REQ{}, Overlay::None, "viewidx_");
}

// gcKey is only data here, sent as relay_client_key. It picks no tunnel, unlike the 64-bit gcKey
// of the table requests.
void LobbyRequests::lcs_ring_P_RingGame_GS_Info_REQ(_e_si_no si_no, int32_t gameOptinNo, int32_t gcKey) {
    Send(__func__, P_RingGame_GS_Info_REQ{.si_no = si_no, .gameOptinNo = gameOptinNo, .relay_client_key = gcKey},
         Overlay::Spinner, "viewidx_");
}
