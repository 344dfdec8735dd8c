#include "net/requests/ClubChipRequests.h"

#include "framework/JQDebug.h"
#include "net/DesktopLink.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubRakebackMessages.h"

namespace {

constexpr int64_t kHundredths = 100;

} // namespace

void ClubChipRequests::lcs_club_P_Club_Jewel_Exchange_Before_REQ(int32_t clubNumber) {
    P_Club_Jewel_Exchange_Before_REQ request;
    request.club_no = clubNumber;
    // A desktop table process asks through the lobby, whose club records take the answer: nothing comes back to wait
    // for.
    const DesktopLink* desktop = DesktopLink::Current();
    Send(request, desktop && desktop->IsTableProcess() ? Overlay::None : Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_Exchange_Jewel_Chip_REQ(int32_t clubNumber, int64_t jewel, int64_t chip) {
    P_Club_Exchange_Jewel_Chip_REQ request;
    request.club_no = clubNumber;
    request.jewel = jewel;
    request.chip = chip;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Gold [{1}] / Chip [{2}]", clubNumber, jewel, chip);
}

void ClubChipRequests::lcs_club_P_Club_Counter_Main_REQ(int32_t clubNumber, const QString& orderField, uint8_t order,
                                                        int32_t pageRows, int32_t page, const QString& search) {
    P_Club_Counter_Main_REQ request;
    request.club_no = clubNumber;
    request.orderfield = orderField;
    request.order = order;
    request.page_rows = pageRows;
    request.page = page;
    request.search = search;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__,
                 "Club Number [{0}] / Order Field [{1}] / Order [{2}] / PageRows [{3}] / Page [{4}] / Search [{5}]",
                 clubNumber, orderField, order, pageRows, page, search);
}

void ClubChipRequests::lcs_club_P_Club_Counter_Send_Out_REQ(int32_t clubNumber, const QString& userNumberList,
                                                            uint32_t type) {
    P_Club_Counter_Send_Out_REQ request;
    request.set(type);
    request.club_no = clubNumber;
    request.usernamelist = userNumberList;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / UserNumberList [{1}]", clubNumber, userNumberList);
}

void ClubChipRequests::lcs_club_P_Club_Send_Out_Confirm_REQ(int32_t clubNumber, const QString& userNumberList,
                                                            int64_t chips) {
    P_Club_Send_Out_Confirm_REQ request;
    request.data.club_no = clubNumber;
    request.data.user_no_list = userNumberList;
    request.data.chip = chips;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / UserNameList [{1}] / Send Chips [{2}]", clubNumber, userNumberList,
                 chips);
}

void ClubChipRequests::lcs_club_P_Club_ClaimBack_Confirm_REQ(int32_t clubNumber, const QString& userNumberList,
                                                             int64_t chips) {
    P_Club_ClaimBack_Confirm_REQ request;
    request.data.club_no = clubNumber;
    request.data.user_no_list = userNumberList;
    request.data.chip = chips;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / UserNameList [{1}] / Chips [{2}]", clubNumber, userNumberList, chips);
}

void ClubChipRequests::lcs_club_P_Club_Send_Out_Agent_Confirm_REQ(int32_t clubNumber, int64_t agentNumber,
                                                                  int64_t wholeChips) {
    P_Club_Send_Out_Agent_Confirm_REQ request;
    request.data.club_no = clubNumber;
    request.data.agent_no = agentNumber;
    request.data.chip = wholeChips * kHundredths;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Agent Number [{1}] / Send Chips [{2}]", clubNumber, agentNumber,
                 wholeChips);
}

void ClubChipRequests::lcs_club_P_Club_ClaimBack_Agent_Confirm_REQ(int32_t clubNumber, int64_t agentNumber,
                                                                   int64_t wholeChips) {
    P_Club_ClaimBack_Agent_Confirm_REQ request;
    request.data.club_no = clubNumber;
    request.data.agent_no = agentNumber;
    request.data.chip = wholeChips * kHundredths;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Agent Number [{1}] / Chips [{2}]", clubNumber, agentNumber, wholeChips);
}

void ClubChipRequests::lcs_club_P_Club_Export_Step1_REQ(int32_t clubNumber, const QString& email, int64_t from_time,
                                                        int64_t to_time, bool trade_record_check,
                                                        bool diamond_statement_check, bool union_data_check) {
    P_Club_Export_Step1_REQ request;
    request.club_no = clubNumber;
    request.email = email;
    request.from_time = from_time;
    request.to_time = to_time;
    request.trade_record_check = trade_record_check;
    request.diamond_statement_check = diamond_statement_check;
    request.union_data_check = union_data_check;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_Edit_BasicRakeBack_REQ(int32_t clubNumber, int32_t rakeBack) {
    P_Club_Edit_BasicRakeBack_REQ request;
    request.club_no = clubNumber;
    request.rake_back = rakeBack;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeBack);
}

void ClubChipRequests::lcs_club_P_Club_RakeBackPer_Edit_Before_REQ(int32_t type, int32_t clubNumber, int32_t rakeRate,
                                                                   int64_t targetNumber) {
    P_Club_RakeBackPer_Edit_Before_REQ request;
    request.type = type;
    request.club_no = clubNumber;
    request.rake_rate = rakeRate;
    request.target_user_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeRate);
}

void ClubChipRequests::lcs_club_P_Club_RakeBackPer_Edit_REQ(int32_t clubNumber, int32_t rakeBack,
                                                            int64_t targetNumber) {
    P_Club_RakeBackPer_Edit_REQ request;
    request.club_no = clubNumber;
    request.rake_back_per = rakeBack;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeBack);
}

void ClubChipRequests::lcs_club_P_Club_RakeBackPer_Agent_Edit_REQ(int32_t clubNumber, int32_t rakeBack,
                                                                  int64_t targetNumber) {
    P_Club_RakeBackPer_Agent_Edit_REQ request;
    request.club_no = clubNumber;
    request.rake_back_per = rakeBack;
    request.target_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeBack);
}

void ClubChipRequests::lcs_club_P_Club_Get_AgentChip_REQ(int32_t clubNumber, int64_t targetNumber) {
    P_Club_Get_AgentChip_REQ request;
    request.club_no = clubNumber;
    request.agent_no = targetNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}] Agent Number [{1}]", clubNumber, targetNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Member_Total_REQ(int32_t clubNumber, const QString& timeFrom,
                                                                 const QString& timeTo) {
    P_Club_RakeBack_Member_Total_REQ request;
    request.club_no = clubNumber;
    request.time_from = timeFrom;
    request.time_to = timeTo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Member_List_REQ(int32_t clubNumber, const QString& timeFrom,
                                                                const QString& timeTo, int32_t pageRows,
                                                                int32_t pageNo) {
    P_Club_RakeBack_Member_List_REQ request;
    request.club_no = clubNumber;
    request.time_from = timeFrom;
    request.time_to = timeTo;
    request.page_rows = pageRows;
    request.page_no = pageNo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_REQ(int32_t clubNumber, const QString& selectUserList) {
    P_Club_RakeBack_REQ request;
    request.club_no = clubNumber;
    request.sel = selectUserList;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Agent_Total_REQ(int32_t clubNumber, const QString& timeFrom,
                                                                const QString& timeTo) {
    P_Club_RakeBack_Agent_Total_REQ request;
    request.club_no = clubNumber;
    request.time_from = timeFrom;
    request.time_to = timeTo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Agent_List_REQ(int32_t clubNumber, const QString& timeFrom,
                                                               const QString& timeTo) {
    P_Club_RakeBack_Agent_List_REQ request;
    request.club_no = clubNumber;
    request.time_from = timeFrom;
    request.time_to = timeTo;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Agent_REQ(int32_t clubNumber, const QString& selectUserList) {
    P_Club_RakeBack_Agent_REQ request;
    request.club_no = clubNumber;
    request.sel = selectUserList;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_Data_Total_REQ(int32_t clubNumber) {
    P_Club_Data_Total_REQ request;
    request.club_no = clubNumber;
    // A desktop table process asks through the lobby, whose club records take the answer: nothing comes back to wait
    // for.
    const DesktopLink* desktop = DesktopLink::Current();
    Send(request, desktop && desktop->IsTableProcess() ? Overlay::None : Overlay::Spinner);
    JQDebug::Log(__func__, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_Get_Balance_UserChip_REQ(int32_t clubNumber) {
    P_Club_Get_Balance_UserChip_REQ request;
    request.club_no = clubNumber;
    // A desktop table process asks through the lobby, whose club records take the answer: nothing comes back to wait
    // for.
    const DesktopLink* desktop = DesktopLink::Current();
    Send(request, desktop && desktop->IsTableProcess() ? Overlay::None : Overlay::Spinner);
    JQDebug::Log(__func__, "");
}
