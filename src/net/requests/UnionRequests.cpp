/*
 * Turns each union action into one typed message and hands it to Send, together with the method's
 * own name and the spinner overlay. The methods keep no state and copy their arguments into the
 * message unchanged, so any check of a club number or text has to come before the call. Steps that
 * belong together, such as the Before requests and the two disband steps, are separate calls whose
 * order is up to the caller.
 */
#include "net/requests/UnionRequests.h"

#include "protocol/club/ClubMessages.h"
#include "protocol/club/ClubUnionMessages.h"

// Holds the same two values as P_Club_New_Union_REQ, so only the message type tells the two apart.
// The name isn't remembered in between and must be passed again.
void UnionRequests::lcs_club_P_Club_New_Union_Before_REQ(int32_t clubNumber, const QString& unionName) {
    Send(__func__, P_Club_New_Union_Before_REQ{.club_no = clubNumber, .uinon_name = unionName}, Overlay::Spinner);
}

void UnionRequests::lcs_club_P_Club_New_Union_REQ(int32_t clubNumber, const QString& unionName) {
    Send(__func__, P_Club_New_Union_REQ{.club_no = clubNumber, .uinon_name = unionName}, Overlay::Spinner);
}

// The ID travels as text, so leading zeros survive: "0042" is not shortened to 42. The designator
// has to follow the struct's spelling, which is uinon_id here but union_id in the second disband
// step.
void UnionRequests::lcs_club_P_Club_Join_Union_Before_REQ(int32_t clubNumber, const QString& unionID) {
    Send(__func__, P_Club_Join_Union_Before_REQ{.club_no = clubNumber, .uinon_id = unionID}, Overlay::Spinner);
}

void UnionRequests::lcs_club_P_Club_Join_Union_REQ(int32_t clubNumber, const QString& unionID) {
    Send(__func__, P_Club_Join_Union_REQ{.club_no = clubNumber, .uinon_id = unionID}, Overlay::Spinner);
}

void UnionRequests::lcs_club_P_Club_Union_Applicant_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_Applicant_REQ{.club_no = clubNumber}, Overlay::Spinner);
}

// The first argument becomes club_no and the second target_club_no: (12, 40) sends club_no 12 and
// target_club_no 40. Both are int32_t, so a swapped pair compiles and names the wrong club as the
// target.
void UnionRequests::lcs_club_P_Club_Union_Applicant_Approve_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    Send(__func__, P_Club_Union_Applicant_Approve_REQ{.club_no = clubNumber, .target_club_no = targetClubNumber},
         Overlay::Spinner);
}

void UnionRequests::lcs_club_P_Club_Union_Applicant_Reject_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    Send(__func__, P_Club_Union_Applicant_Reject_REQ{.club_no = clubNumber, .target_club_no = targetClubNumber},
         Overlay::Spinner);
}

void UnionRequests::lcs_club_P_Club_Union_Member_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_Member_REQ{.club_no = clubNumber}, Overlay::Spinner);
}

// From here on the method names lack the P_ of their message types. __func__ follows the method,
// so Send gets "lcs_club_Club_Union_Member_Detail_REQ", and renaming a method changes that text
// too.
void UnionRequests::lcs_club_Club_Union_Member_Detail_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    Send(__func__, P_Club_Union_Member_Detail_REQ{.club_no = clubNumber, .target_club_no = targetClubNumber},
         Overlay::Spinner);
}

void UnionRequests::lcs_club_Club_Union_Info_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_Info_REQ{.club_no = clubNumber}, Overlay::Spinner);
}

// unionAll is passed on as a plain byte rather than a bool, so a value such as 2 reaches the
// message as 2.
void UnionRequests::lcs_club_Club_Union_Auth_CreateTable_REQ(int32_t clubNumber, int32_t targetClubNumber,
                                                             uint8_t unionAll) {
    Send(__func__,
         P_Club_Union_Auth_CreateTable_REQ{
             .club_no = clubNumber, .target_club_no = targetClubNumber, .unionall = unionAll},
         Overlay::Spinner);
}

void UnionRequests::lcs_club_Club_Union_RemoveClub_REQ(int32_t clubNumber, int32_t targetClubNumber) {
    Send(__func__, P_Club_Union_RemoveClub_REQ{.club_no = clubNumber, .target_club_no = targetClubNumber},
         Overlay::Spinner);
}

void UnionRequests::lcs_club_Club_Union_LeaveClub_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_LeaveClub_REQ{.club_no = clubNumber}, Overlay::Spinner);
}

void UnionRequests::lcs_club_Club_Union_Join_Cancel_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_Join_Cancel_REQ{.club_no = clubNumber}, Overlay::Spinner);
}

void UnionRequests::lcs_club_Club_Union_Disband_Step1_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_Disband_Step1_REQ{.club_no = clubNumber}, Overlay::Spinner);
}

// Unlike the first step, this one needs the union's ID besides the club number. The first call
// returns nothing, so the caller must have the ID from elsewhere.
void UnionRequests::lcs_club_Club_Union_Disband_Step2_REQ(int32_t clubNumber, const QString& unionID) {
    Send(__func__, P_Club_Union_Disband_Step2_REQ{.club_no = clubNumber, .union_id = unionID}, Overlay::Spinner);
}

void UnionRequests::lcs_club_Club_Union_CreateGame_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Union_CreateGame_REQ{.club_no = clubNumber}, Overlay::Spinner);
}
