/*
 * Declares the club side of the request interface as void methods: a caller gets no result or
 * error back, and an answer reaches its own handler later. The base is inherited virtually, so
 * when Requests joins this class with the other topics they all share one RequestSender, with one
 * set of send functions to override. The pure send functions stay open here, so this class cannot
 * be instantiated by itself.
 */
#pragma once

#include "net/requests/RequestSender.h"

#include <QString>

#include <cstdint>

// A declaration is enough for the const reference below; a caller that fills a club edit needs the
// full definition.
struct _s_club_edit;

// The player's clubs and their members, agents, applicants and notifications.
// A member's user number is taken whole, as the message carries it: one cut to 32 bits would name another player.
class ClubRequests : public virtual RequestSender {
public:
    void lcs_club_P_Club_Main_View_REQ(int32_t clubNumber);
    void lcs_club_P_Club_Lobby_List_REQ();
    void lcs_club_P_Club_Create_REQ();
    void lcs_club_P_Club_Create_More_Twice_REQ();
    void lcs_club_P_Club_Edit_View_REQ(int32_t clubNumber);
    void lcs_club_P_Club_Edit_REQ(const _s_club_edit& clubEdit);
    // The club number is 32 bits and the member's is 64. Swapped arguments still compile, and
    // would narrow the user number.
    void lcs_club_P_Club_Profile_REQ(int32_t clubNumber, int64_t targetNumber);
    void lcs_club_P_Club_Memo_REQ(int32_t clubNumber, int64_t targetNumber, const QString& memo);
    // Both ends of the week are plain strings in a row, start first, so the compiler cannot catch
    // them swapped.
    void lcs_club_P_Club_Agent_Detail_REQ(int32_t clubNumber, int64_t targetNumber, const QString& lastWeekFrom,
                                          const QString& lastWeekTo);
    void lcs_club_P_Club_Join_REQ(const QString& clubNameOrID);
    void lcs_club_P_Club_Apply_REQ(int32_t clubNumber, const QString& applyMemo);
    void lcs_club_P_Club_Applicants_REQ(int32_t clubNumber);
    // type is lcs_club::Club_Applicants_Approve_REQ or lcs_club::Club_Applicants_Reject_REQ.
    void lcs_club_P_Club_ApplicantsApproveOrReject_REQ(int32_t clubNumber, int64_t targetNumber, uint32_t type);
    void lcs_club_P_Club_Leave_Member_REQ(int32_t clubNumber);
    // Rows per page come before the page number here and in the down-line and credit lists. Both
    // are int32_t, so the order is the caller's to keep.
    void lcs_club_P_Club_Agent_Members_REQ(int32_t clubNumber, int64_t targetNumber, const QString& orderField,
                                           uint8_t order, int32_t pageRows, int32_t page, const QString& search);
    void lcs_club_P_Club_Manage_Agent_DownLine_REQ(int32_t clubNumber, int64_t targetNumber, int32_t pageRows,
                                                   int32_t pageNo, uint8_t onlyMy, const QString& search);
    // The selected users travel as one string, not as a list of numbers.
    void lcs_club_P_Club_Edit_Agent_DownLine_REQ(int32_t clubNumber, int64_t targetNumber,
                                                 const QString& selectUserList);
    void lcs_club_P_Club_Agent_GrantCredit_REQ(int32_t clubNumber, int64_t targetNumber, int32_t pageRows,
                                               int32_t pageNo);
    void lcs_club_P_Club_Role_Edit_REQ(int32_t clubNumber, int64_t targetNumber, const QString& level, int32_t percent);
    void lcs_club_P_Club_Del_Member_REQ(int32_t clubNumber, int64_t targetNumber);
    // The three uint8_t values stand in the order member, manager, agent, and a swap among them
    // compiles.
    void lcs_club_P_Club_Admin_Notifi_REQ(int32_t clubNumber, uint8_t member, uint8_t manager, uint8_t agent,
                                          const QString& title, const QString& body);
    void lcs_club_P_Club_Get_Notifi_REQ(int32_t clubNumber);
    void lcs_club_P_Club_DisBand_Step_1_REQ(int32_t clubNumber);
    // The second step asks for the club's ID as text besides its number; the first takes the
    // number alone.
    void lcs_club_P_Club_DisBand_Step_2_REQ(int32_t clubNumber, const QString& clubID);
};
