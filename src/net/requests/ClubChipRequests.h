/*
 * Declares the requests for a club's chips and rakeback, which callers use as plain methods
 * without touching the message types. The methods return nothing, so a call only starts a request
 * and its answer has to be picked up elsewhere. The base is virtual, so a class that combines
 * several such request groups holds a single RequestSender.
 */
#pragma once

#include "net/requests/RequestSender.h"

#include <QString>

#include <cstdint>

// Club chips, rakeback, totals and export. Chips are hundredths unless the name says otherwise.
class ClubChipRequests : public virtual RequestSender {
public:
    void lcs_club_P_Club_Jewel_Exchange_Before_REQ(int32_t clubNumber);
    // jewel and chip have the same type, so the compiler does not notice if they are swapped.
    void lcs_club_P_Club_Exchange_Jewel_Chip_REQ(int32_t clubNumber, int64_t jewel, int64_t chip);
    void lcs_club_P_Club_Counter_Main_REQ(int32_t clubNumber, const QString& orderField, uint8_t order,
                                          int32_t pageRows, int32_t page, const QString& search);
    // type is lcs_club::Club_Counter_Send_Out_REQ or lcs_club::Club_Counter_Claim_Back_REQ.
    void lcs_club_P_Club_Counter_Send_Out_REQ(int32_t clubNumber, const QString& userNumberList, uint32_t type);
    // chips is in hundredths, while the agent version below takes whole chips: 10 chips are 1000
    // here and 10 there.
    void lcs_club_P_Club_Send_Out_Confirm_REQ(int32_t clubNumber, const QString& userNumberList, int64_t chips);
    // 0 chips claims back everything.
    void lcs_club_P_Club_ClaimBack_Confirm_REQ(int32_t clubNumber, const QString& userNumberList, int64_t chips);
    void lcs_club_P_Club_Send_Out_Agent_Confirm_REQ(int32_t clubNumber, int64_t agentNumber, int64_t wholeChips);
    // 0 chips claims back everything.
    void lcs_club_P_Club_ClaimBack_Agent_Confirm_REQ(int32_t clubNumber, int64_t agentNumber, int64_t wholeChips);
    // from_time and to_time are integers, not the strings that the rakeback methods take.
    void lcs_club_P_Club_Export_Step1_REQ(int32_t clubNumber, const QString& email, int64_t from_time, int64_t to_time,
                                          bool trade_record_check, bool diamond_statement_check, bool union_data_check);
    void lcs_club_P_Club_Edit_BasicRakeBack_REQ(int32_t clubNumber, int32_t rakeBack);
    // Mind the order: type precedes clubNumber, which is the first argument everywhere else in
    // this class.
    void lcs_club_P_Club_RakeBackPer_Edit_Before_REQ(int32_t type, int32_t clubNumber, int32_t rakeRate,
                                                     int64_t targetNumber);
    void lcs_club_P_Club_RakeBackPer_Edit_REQ(int32_t clubNumber, int32_t rakeBack, int64_t targetNumber);
    void lcs_club_P_Club_RakeBackPer_Agent_Edit_REQ(int32_t clubNumber, int32_t rakeBack, int64_t targetNumber);
    void lcs_club_P_Club_Get_AgentChip_REQ(int32_t clubNumber, int64_t targetNumber);
    void lcs_club_P_Club_RakeBack_Member_Total_REQ(int32_t clubNumber, const QString& timeFrom, const QString& timeTo);
    // The only rakeback list with paging; the agent list takes just the range.
    void lcs_club_P_Club_RakeBack_Member_List_REQ(int32_t clubNumber, const QString& timeFrom, const QString& timeTo,
                                                  int32_t pageRows, int32_t pageNo);
    void lcs_club_P_Club_RakeBack_REQ(int32_t clubNumber, const QString& selectUserList);
    void lcs_club_P_Club_RakeBack_Agent_Total_REQ(int32_t clubNumber, const QString& timeFrom, const QString& timeTo);
    void lcs_club_P_Club_RakeBack_Agent_List_REQ(int32_t clubNumber, const QString& timeFrom, const QString& timeTo);
    void lcs_club_P_Club_RakeBack_Agent_REQ(int32_t clubNumber, const QString& selectUserList);
    void lcs_club_P_Club_Data_Total_REQ(int32_t clubNumber);
    void lcs_club_P_Club_Get_Balance_UserChip_REQ(int32_t clubNumber);
};
