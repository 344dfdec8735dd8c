/*
 * Sends the requests about clubs themselves and their people: viewing, creating and editing a
 * club, joining and leaving, members, agents, notices and disbanding. Each method copies its
 * arguments into one message and gives it to Send under its own name with a spinner. Nothing is
 * validated or remembered here, so the caller supplies the club number each time and keeps
 * multi-step actions in order. Many texts name only the club, which leaves the other arguments to
 * be found in the message itself.
 */
#include "net/requests/ClubRequests.h"

#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubMessages.h"

void ClubRequests::lcs_club_P_Club_Main_View_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Main_View_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Needs no club number, and the message has no fields set, as with the two create requests below.
void ClubRequests::lcs_club_P_Club_Lobby_List_REQ() {
    Send(__func__, P_Club_Lobby_List_REQ{}, Overlay::Spinner);
}

void ClubRequests::lcs_club_P_Club_Create_REQ() {
    Send(__func__, P_Club_Create_REQ{}, Overlay::Spinner);
}

void ClubRequests::lcs_club_P_Club_Create_More_Twice_REQ() {
    Send(__func__, P_Club_Create_More_Twice_REQ{}, Overlay::Spinner);
}

void ClubRequests::lcs_club_P_Club_Edit_View_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Edit_View_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number[{0}]", clubNumber);
}

// The whole struct is sent, not just what changed, so the caller should start from the club's
// current values and then alter some of them. The text starts with the club's number and name,
// which have no labels.
void ClubRequests::lcs_club_P_Club_Edit_REQ(const _s_club_edit& clubEdit) {
    Send(__func__, P_Club_Edit_REQ{.club_edit = clubEdit}, Overlay::Spinner,
         "[{0}] / [{1}] / Location [{2}] / Notice [{3}] / ApplyJoinOnOff[{4}] / Auto Image[{5}] / Image Ver[{6}]",
         clubEdit.club_no, clubEdit.club_name, clubEdit.club_location, clubEdit.club_notice, clubEdit.applyjoinOnOff,
         clubEdit.auto_image, clubEdit.ver_image);
}

void ClubRequests::lcs_club_P_Club_Profile_REQ(int32_t clubNumber, int64_t targetNumber) {
    Send(__func__, P_Club_Profile_REQ{.club_no = clubNumber, .target_no = targetNumber}, Overlay::Spinner,
         "Club Number [{0}] / Target Number [{1}]", clubNumber, targetNumber);
}

// The memo is sent as given, and an empty one is not held back. It also appears in full in the
// text.
void ClubRequests::lcs_club_P_Club_Memo_REQ(int32_t clubNumber, int64_t targetNumber, const QString& memo) {
    Send(__func__, P_Club_Memo_REQ{.club_no = clubNumber, .target_no = targetNumber, .memo = memo}, Overlay::Spinner,
         "Club Number [{0}] / Target Number [{1}] / [{2}]", clubNumber, targetNumber, memo);
}

// The caller works out the week and passes both ends as strings; no date is computed or checked
// here.
void ClubRequests::lcs_club_P_Club_Agent_Detail_REQ(int32_t clubNumber, int64_t targetNumber,
                                                    const QString& lastWeekFrom, const QString& lastWeekTo) {
    Send(
        __func__,
        P_Club_Agent_Detail_REQ{
            .club_no = clubNumber, .target_no = targetNumber, .lastweek_from = lastWeekFrom, .lastweek_to = lastWeekTo},
        Overlay::Spinner, "Club Number [{0}] / Target Number [{1}] / From [{2}] / To [{3}]", clubNumber, targetNumber,
        lastWeekFrom, lastWeekTo);
}

// One string stands for either a name or an ID, and nothing here tells them apart. This is how a
// club can be looked up before its number is known; applying, below, already needs the number.
void ClubRequests::lcs_club_P_Club_Join_REQ(const QString& clubNameOrID) {
    Send(__func__, P_Club_Join_REQ{.club_name_or_id = clubNameOrID}, Overlay::Spinner, "[{0}]", clubNameOrID);
}

void ClubRequests::lcs_club_P_Club_Apply_REQ(int32_t clubNumber, const QString& applyMemo) {
    Send(__func__, P_Club_Apply_REQ{.club_no = clubNumber, .club_Apply_memo = applyMemo}, Overlay::Spinner,
         "Club Number [{0}] / [{1}]", clubNumber, applyMemo);
}

void ClubRequests::lcs_club_P_Club_Applicants_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Applicants_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Approving and rejecting share one message type, and type selects between them.
void ClubRequests::lcs_club_P_Club_ApplicantsApproveOrReject_REQ(int32_t clubNumber, int64_t targetNumber,
                                                                 uint32_t type) {
    P_Club_Agent_Applicants_ApproveOrReject_REQ request{.club_no = clubNumber, .target_no = targetNumber};
    // Has to precede Send, because the initialiser above sets only the club and the target. Unlike
    // the chip counter's send-out request, this one also shows the type in its text.
    request.set(type);
    Send(__func__, request, Overlay::Spinner, "Club Number [{0}], Target Number [{1}] , Type [{2}] ", clubNumber,
         targetNumber, type);
}

void ClubRequests::lcs_club_P_Club_Leave_Member_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Leave_Member_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Sorting, paging and search are passed on for the receiver to apply. Of the seven arguments only
// the club number reaches the text.
void ClubRequests::lcs_club_P_Club_Agent_Members_REQ(int32_t clubNumber, int64_t targetNumber,
                                                     const QString& orderField, uint8_t order, int32_t pageRows,
                                                     int32_t page, const QString& search) {
    Send(__func__,
         P_Club_Agent_Members_REQ{.club_no = clubNumber,
                                  .target_no = targetNumber,
                                  .order_field = orderField,
                                  .order = order,
                                  .page_rows = pageRows,
                                  .page_no = page,
                                  .search = search},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Unlike the member list above, it has no sort field, but it adds onlyMy, which is sent as a
// number and not as a bool.
void ClubRequests::lcs_club_P_Club_Manage_Agent_DownLine_REQ(int32_t clubNumber, int64_t targetNumber, int32_t pageRows,
                                                             int32_t pageNo, uint8_t onlyMy, const QString& search) {
    Send(__func__,
         P_Club_Manage_Agent_DownLine_REQ{.club_no = clubNumber,
                                          .target_no = targetNumber,
                                          .page_rows = pageRows,
                                          .page_no = pageNo,
                                          .onlymy = onlyMy,
                                          .search = search},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// targetNumber is the agent whose downline is edited, and the chosen users travel as one prepared
// string in sel.
void ClubRequests::lcs_club_P_Club_Edit_Agent_DownLine_REQ(int32_t clubNumber, int64_t targetNumber,
                                                           const QString& selectUserList) {
    Send(__func__,
         P_Club_Edit_Agent_DownLine_REQ{.club_no = clubNumber, .target_no = targetNumber, .sel = selectUserList},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Despite the name, it carries no amount: only the club, the target and a page to fetch.
void ClubRequests::lcs_club_P_Club_Agent_GrantCredit_REQ(int32_t clubNumber, int64_t targetNumber, int32_t pageRows,
                                                         int32_t pageNo) {
    Send(__func__,
         P_Club_Agent_GrantCredit_REQ{
             .club_no = clubNumber, .target_no = targetNumber, .page_rows = pageRows, .page_no = pageNo},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// The role is a string and percent goes into the field per. Neither is checked against the other
// or against a range.
void ClubRequests::lcs_club_P_Club_Role_Edit_REQ(int32_t clubNumber, int64_t targetNumber, const QString& level,
                                                 int32_t percent) {
    Send(__func__,
         P_Club_Role_Edit_REQ{.club_no = clubNumber, .target_no = targetNumber, .level = level, .per = percent},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Del_Member_REQ(int32_t clubNumber, int64_t targetNumber) {
    Send(__func__, P_Club_Del_Member_REQ{.club_no = clubNumber, .target_no = targetNumber}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}

// member, manager and agent are three uint8_t values in a row, so a swapped pair would compile and
// change which groups are marked. Their order here matches the message's fields.
void ClubRequests::lcs_club_P_Club_Admin_Notifi_REQ(int32_t clubNumber, uint8_t member, uint8_t manager, uint8_t agent,
                                                    const QString& title, const QString& body) {
    Send(__func__,
         P_Club_Admin_Notifi_REQ{.club_no = clubNumber,
                                 .club_member = member,
                                 .club_manager = manager,
                                 .club_agent = agent,
                                 .title = title,
                                 .body = body},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

void ClubRequests::lcs_club_P_Club_Get_Notifi_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Get_Notifi_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// The first of two disbanding requests. Nothing is stored for the second, so the caller must keep
// the club number and send the steps in order.
void ClubRequests::lcs_club_P_Club_DisBand_Step_1_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_DisBand_Step_1_REQ{.club_no = clubNumber}, Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Adds the club's ID string to the number that step 1 sends. The two are separate values:
// clubNumber is an integer and clubID is text. The ID is left out of the text.
void ClubRequests::lcs_club_P_Club_DisBand_Step_2_REQ(int32_t clubNumber, const QString& clubID) {
    Send(__func__, P_Club_DisBand_Step_2_REQ{.club_no = clubNumber, .club_id = clubID}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}
