/*
 * Declares the requests by which a club founds, joins, manages, leaves or disbands a union, each
 * sent through the RequestSender base. That base is virtual, so a class that combines several
 * request groups holds it once, and the most derived class constructs it.
 */
#pragma once

#include "net/requests/RequestSender.h"

#include <QString>

#include <cstdint>

// Unions of clubs.
class UnionRequests : public virtual RequestSender {
public:
    void lcs_club_P_Club_New_Union_Before_REQ(int32_t clubNumber, const QString& unionName);
    void lcs_club_P_Club_New_Union_REQ(int32_t clubNumber, const QString& unionName);
    void lcs_club_P_Club_Join_Union_Before_REQ(int32_t clubNumber, const QString& unionID);
    void lcs_club_P_Club_Join_Union_REQ(int32_t clubNumber, const QString& unionID);
    void lcs_club_P_Club_Union_Applicant_REQ(int32_t clubNumber);
    // Approve and Reject share one signature, and in both the club being decided on comes second.
    void lcs_club_P_Club_Union_Applicant_Approve_REQ(int32_t clubNumber, int32_t targetClubNumber);
    void lcs_club_P_Club_Union_Applicant_Reject_REQ(int32_t clubNumber, int32_t targetClubNumber);
    void lcs_club_P_Club_Union_Member_REQ(int32_t clubNumber);
    void lcs_club_Club_Union_Member_Detail_REQ(int32_t clubNumber, int32_t targetClubNumber);
    void lcs_club_Club_Union_Info_REQ(int32_t clubNumber);
    void lcs_club_Club_Union_Auth_CreateTable_REQ(int32_t clubNumber, int32_t targetClubNumber, uint8_t unionAll);
    void lcs_club_Club_Union_RemoveClub_REQ(int32_t clubNumber, int32_t targetClubNumber);
    void lcs_club_Club_Union_LeaveClub_REQ(int32_t clubNumber);
    void lcs_club_Club_Union_Join_Cancel_REQ(int32_t clubNumber);
    void lcs_club_Club_Union_Disband_Step1_REQ(int32_t clubNumber);
    // The string is taken by const reference and copied into the message, so the caller's QString
    // need only live until the call returns.
    void lcs_club_Club_Union_Disband_Step2_REQ(int32_t clubNumber, const QString& unionID);
    void lcs_club_Club_Union_CreateGame_REQ(int32_t clubNumber);
};
