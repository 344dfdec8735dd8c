#include "net/requests/LobbyRequests.h"

#include "framework/JQDebug.h"
#include "protocol/lobby/RingMessages.h"

void LobbyRequests::lcs_P_GS_Info_REQ(int32_t gs_no, int32_t relay_client_key) {
    P_GS_Info_REQ request;
    request.reqDataList.push_back({gs_no, relay_client_key});
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "gs_no_ [{0}] relay_client_key_ [{1}]", gs_no, relay_client_key);
}

void LobbyRequests::lcs_P_GS_Info_List_REQ(const std::vector<P_GS_Info_REQ::ReqData>& reqDataList) {
    P_GS_Info_REQ request;
    request.reqDataList = reqDataList;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void LobbyRequests::lcs_P_Live_Event_REQ() {
    Send(P_Live_Event_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void LobbyRequests::lcs_P_Live_Event_Info_REQ() {
    Send(P_Live_Event_Info_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void LobbyRequests::lcs_P_PupUpList_REQ() {
    Send(P_PupUpList_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void LobbyRequests::lcs_ring_P_RingGame_Table_Info_Start_REQ(int32_t s_idx, int32_t e_idx, _e_si_no si_no,
                                                             uint8_t filter_hide, uint8_t filter_player,
                                                             uint8_t game_option) {
    P_RingGame_Table_Info_Start_REQ request;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.si_no = si_no;
    request.filter_hide = filter_hide;
    request.filter_player = filter_player;
    request.filter_ofc = game_option;
    Send(request, Overlay::None);
    JQDebug::Log(__func__, "s_idx_ [{0}], e_idx_ [{1}], hide [{2}], player [{3}], gameOption [{4}]", s_idx, e_idx,
                 filter_hide, filter_player, game_option);
}

void LobbyRequests::lcs_ring_P_RingGame_Table_Info_End_REQ() {
    Send(P_RingGame_Table_Info_End_REQ(), Overlay::None);
    JQDebug::Log(__func__, "viewidx");
}

void LobbyRequests::lcs_ring_P_RingGame_Table_detail_Info_Start_REQ(int32_t table_no) {
    P_RingGame_Table_detail_Info_Start_REQ request;
    request.table_no = table_no;
    Send(request, Overlay::None);
    JQDebug::Log(__func__, "table_no_ [{0}]", table_no);
}

void LobbyRequests::lcs_ring_P_RingGame_Table_detail_Info_End_REQ() {
    Send(P_RingGame_Table_detail_Info_End_REQ(), Overlay::None);
    JQDebug::Log(__func__, "nothing");
}

void LobbyRequests::lcs_ring_P_RingGame_Group_Info_Start_REQ(int32_t s_idx, int32_t e_idx, _e_si_no si_no) {
    P_RingGame_Group_Info_Start_REQ request;
    request.s_idx = s_idx;
    request.e_idx = e_idx;
    request.si_no = si_no;
    Send(request, Overlay::None);
    JQDebug::Log(__func__, "s_idx_ [{0}], e_idx_ [{1}]", s_idx, e_idx);
}

void LobbyRequests::lcs_ring_P_RingGame_Group_Info_End_REQ() {
    Send(P_RingGame_Group_Info_End_REQ(), Overlay::None);
    JQDebug::Log(__func__, "viewidx_");
}

void LobbyRequests::lcs_ring_P_RingGame_GS_Info_REQ(_e_si_no si_no, int32_t gameOptinNo, int32_t gcKey) {
    P_RingGame_GS_Info_REQ request;
    request.si_no = si_no;
    request.gameOptinNo = gameOptinNo;
    request.relay_client_key = gcKey;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "viewidx_");
}
