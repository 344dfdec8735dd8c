#include "net/requests/UnionRequests.h"

#include "framework/JQDebug.h"
#include "protocol/club/ClubMessages.h"
#include "protocol/club/ClubUnionMessages.h"

void UnionRequests::lcs_club_P_Club_New_Union_Before_REQ(int32_t clubNumber, const QString& unionName) {
    P_Club_New_Union_Before_REQ request;
    request.club_no = clubNumber;
    request.uinon_name = unionName;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_New_Union_REQ(int32_t clubNumber, const QString& unionName) {
    P_Club_New_Union_REQ request;
    request.club_no = clubNumber;
    request.uinon_name = unionName;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_Join_Union_Before_REQ(int32_t clubNumber, const QString& unionID) {
    P_Club_Join_Union_Before_REQ request;
    request.club_no = clubNumber;
    request.uinon_id = unionID;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_Join_Union_REQ(int32_t clubNumber, const QString& unionID) {
    P_Club_Join_Union_REQ request;
    request.club_no = clubNumber;
    request.uinon_id = unionID;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_Union_Applicant_REQ(int32_t clubNumber) {
    P_Club_Union_Applicant_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_Union_Applicant_Approve_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    P_Club_Union_Applicant_Approve_REQ request;
    request.club_no = clubNumber;
    request.target_club_no = targetClubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_Union_Applicant_Reject_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    P_Club_Union_Applicant_Reject_REQ request;
    request.club_no = clubNumber;
    request.target_club_no = targetClubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_P_Club_Union_Member_REQ(int32_t clubNumber) {
    P_Club_Union_Member_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_Member_Detail_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    P_Club_Union_Member_Detail_REQ request;
    request.club_no = clubNumber;
    request.target_club_no = targetClubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_Info_REQ(int32_t clubNumber) {
    P_Club_Union_Info_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_Auth_CreateTable_REQ(int32_t clubNumber, int32_t targetClubNumber,
                                                             uint8_t unionAll) {
    P_Club_Union_Auth_CreateTable_REQ request;
    request.club_no = clubNumber;
    request.target_club_no = targetClubNumber;
    request.unionall = unionAll;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_RemoveClub_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    P_Club_Union_RemoveClub_REQ request;
    request.club_no = clubNumber;
    request.target_club_no = targetClubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_LeaveClub_REQ(int32_t clubNumber) {
    P_Club_Union_LeaveClub_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_Join_Cancel_REQ(int32_t clubNumber) {
    P_Club_Union_Join_Cancel_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_Disband_Step1_REQ(int32_t clubNumber) {
    P_Club_Union_Disband_Step1_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_Disband_Step2_REQ(int32_t clubNumber, const QString& unionID) {
    P_Club_Union_Disband_Step2_REQ request;
    request.club_no = clubNumber;
    request.union_id = unionID;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void UnionRequests::lcs_club_Club_Union_CreateGame_REQ(int32_t clubNumber) {
    P_Club_Union_CreateGame_REQ request;
    request.club_no = clubNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}
