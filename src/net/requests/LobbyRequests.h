#pragma once

#include "net/requests/RequestSender.h"
#include "protocol/WireEnums.h"
#include "protocol/lobby/AccountMessages.h"

#include <cstdint>
#include <vector>

// The ring-game lists, game-server addresses, live events and the lobby's popups. A Start request subscribes to the
// rows s_idx to e_idx until its End request.
class LobbyRequests : public virtual RequestSender {
public:
    void lcs_P_GS_Info_REQ(int32_t gs_no, int32_t relay_client_key);
    void lcs_P_GS_Info_List_REQ(const std::vector<P_GS_Info_REQ::ReqData>& reqDataList);
    void lcs_P_Live_Event_REQ();
    void lcs_P_Live_Event_Info_REQ();
    void lcs_P_PupUpList_REQ();
    void lcs_ring_P_RingGame_Table_Info_Start_REQ(int32_t s_idx, int32_t e_idx, _e_si_no si_no, uint8_t filter_hide,
                                                  uint8_t filter_player, uint8_t game_option);
    void lcs_ring_P_RingGame_Table_Info_End_REQ();
    void lcs_ring_P_RingGame_Table_detail_Info_Start_REQ(int32_t table_no);
    void lcs_ring_P_RingGame_Table_detail_Info_End_REQ();
    void lcs_ring_P_RingGame_Group_Info_Start_REQ(int32_t s_idx, int32_t e_idx, _e_si_no si_no);
    void lcs_ring_P_RingGame_Group_Info_End_REQ();
    void lcs_ring_P_RingGame_GS_Info_REQ(_e_si_no si_no, int32_t gameOptinNo, int32_t gcKey);
};
