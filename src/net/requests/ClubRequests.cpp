#include "net/requests/ClubRequests.h"

#include "framework/JQDebug.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubMessages.h"

void ClubRequests::lcs_club_P_Club_Main_View_REQ(int32_t clubNumber) {
    P_Club_Main_View_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Lobby_List_REQ() {
    Send(P_Club_Lobby_List_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubRequests::lcs_club_P_Club_Create_REQ() {
    Send(P_Club_Create_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubRequests::lcs_club_P_Club_Create_More_Twice_REQ() {
    Send(P_Club_Create_More_Twice_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ClubRequests::lcs_club_P_Club_Edit_View_REQ(int32_t clubNumber) {
    P_Club_Edit_View_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number[{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Edit_REQ(const _s_club_edit& clubEdit) {
    P_Club_Edit_REQ request;
    request.club_edit = clubEdit;
    Send(request, Overlay::Spinner);
    JQDebug::Log(
        __func__,
        "[{0}] / [{1}] / Location [{2}] / Notice [{3}] / ApplyJoinOnOff[{4}] / Auto Image[{5}] / Image Ver[{6}]",
        clubEdit.club_no, clubEdit.club_name, clubEdit.club_location, clubEdit.club_notice, clubEdit.applyjoinOnOff,
        clubEdit.auto_image, clubEdit.ver_image);
}

void ClubRequests::lcs_club_P_Club_Profile_REQ(int32_t clubNumber, int64_t targetNumber) {
    P_Club_Profile_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Target Number [{1}]", clubNumber, targetNumber);
}

void ClubRequests::lcs_club_P_Club_Memo_REQ(int32_t clubNumber, int64_t targetNumber, const QString& memo) {
    P_Club_Memo_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.memo = memo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Target Number [{1}] / [{2}]", clubNumber, targetNumber, memo);
}

void ClubRequests::lcs_club_P_Club_Agent_Detail_REQ(int32_t clubNumber, int64_t targetNumber,
                                                    const QString& lastWeekFrom, const QString& lastWeekTo) {
    P_Club_Agent_Detail_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.lastweek_from = lastWeekFrom;
    request.lastweek_to = lastWeekTo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Target Number [{1}] / From [{2}] / To [{3}]", clubNumber, targetNumber,
                 lastWeekFrom, lastWeekTo);
}

void ClubRequests::lcs_club_P_Club_Join_REQ(const QString& clubNameOrID) {
    P_Club_Join_REQ request;
    request.club_name_or_id = clubNameOrID;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "[{0}]", clubNameOrID);
}

void ClubRequests::lcs_club_P_Club_Apply_REQ(int32_t clubNumber, const QString& applyMemo) {
    P_Club_Apply_REQ request;
    request.club_no = clubNumber;
    request.club_Apply_memo = applyMemo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / [{1}]", clubNumber, applyMemo);
}

void ClubRequests::lcs_club_P_Club_Applicants_REQ(int32_t clubNumber) {
    P_Club_Applicants_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_ApplicantsApproveOrReject_REQ(int32_t clubNumber, int64_t targetNumber,
                                                                 uint32_t type) {
    P_Club_Agent_Applicants_ApproveOrReject_REQ request;
    request.set(type);
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}], Target Number [{1}] , Type [{2}] ", clubNumber, targetNumber, type);
}

void ClubRequests::lcs_club_P_Club_Leave_Member_REQ(int32_t clubNumber) {
    P_Club_Leave_Member_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Agent_Members_REQ(int32_t clubNumber, int64_t targetNumber,
                                                     const QString& orderField, uint8_t order, int32_t pageRows,
                                                     int32_t page, const QString& search) {
    P_Club_Agent_Members_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.order_field = orderField;
    request.order = order;
    request.page_rows = pageRows;
    request.page_no = page;
    request.search = search;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Manage_Agent_DownLine_REQ(int32_t clubNumber, int64_t targetNumber, int32_t pageRows,
                                                             int32_t pageNo, uint8_t onlyMy, const QString& search) {
    P_Club_Manage_Agent_DownLine_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.page_rows = pageRows;
    request.page_no = pageNo;
    request.onlymy = onlyMy;
    request.search = search;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Edit_Agent_DownLine_REQ(int32_t clubNumber, int64_t targetNumber,
                                                           const QString& selectUserList) {
    P_Club_Edit_Agent_DownLine_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.sel = selectUserList;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Agent_GrantCredit_REQ(int32_t clubNumber, int64_t targetNumber, int32_t pageRows,
                                                         int32_t pageNo) {
    P_Club_Agent_GrantCredit_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.page_rows = pageRows;
    request.page_no = pageNo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Role_Edit_REQ(int32_t clubNumber, int64_t targetNumber, const QString& level,
                                                 int32_t percent) {
    P_Club_Role_Edit_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    request.level = level;
    request.per = percent;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Del_Member_REQ(int32_t clubNumber, int64_t targetNumber) {
    P_Club_Del_Member_REQ request;
    request.club_no = clubNumber;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Admin_Notifi_REQ(int32_t clubNumber, uint8_t member, uint8_t manager, uint8_t agent,
                                                    const QString& title, const QString& body) {
    P_Club_Admin_Notifi_REQ request;
    request.club_no = clubNumber;
    request.club_member = member;
    request.club_manager = manager;
    request.club_agent = agent;
    request.title = title;
    request.body = body;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Get_Notifi_REQ(int32_t clubNumber) {
    P_Club_Get_Notifi_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_DisBand_Step_1_REQ(int32_t clubNumber) {
    P_Club_DisBand_Step_1_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_DisBand_Step_2_REQ(int32_t clubNumber, const QString& clubID) {
    P_Club_DisBand_Step_2_REQ request;
    request.club_no = clubNumber;
    request.club_id = clubID;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}
