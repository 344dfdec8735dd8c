/*
 * Turns calls about a club's chips, rakeback, totals and export into protocol messages. Each
 * method fills one message from its arguments and hands it to Send with its own function name, a
 * choice of overlay and, but for the user chip balance, a text with numbered placeholders. Nothing
 * is returned or kept between calls, so paging, date ranges and the order of related requests are
 * up to the caller. Values pass through unchanged except in the two agent confirm methods, which
 * turn whole chips into hundredths.
 */
#include "net/requests/ClubChipRequests.h"

#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubRakebackMessages.h"

namespace {

// Factor from whole chips to the hundredths that the messages carry: 25 whole chips become 2500.
// The product has to fit int64_t, which limits a whole amount to about 92 quadrillion in either
// direction.
constexpr int64_t kHundredths = 100;

} // namespace

// The overlay is worked out by SpinnerOutsideTableProcess() at each call instead of being fixed to
// Overlay::Spinner, so the choice can differ from one call to the next.
void ClubChipRequests::lcs_club_P_Club_Jewel_Exchange_Before_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Jewel_Exchange_Before_REQ{.club_no = clubNumber}, SpinnerOutsideTableProcess(),
         "Club Number [{0}]", clubNumber);
}

// Both amounts are sent as given, with no rate applied and no check that they match. The chip
// amount is already in hundredths, so 5 whole chips are passed as 500. The text calls the jewel
// amount Gold.
void ClubChipRequests::lcs_club_P_Club_Exchange_Jewel_Chip_REQ(int32_t clubNumber, int64_t jewel, int64_t chip) {
    Send(__func__, P_Club_Exchange_Jewel_Chip_REQ{.club_no = clubNumber, .jewel = jewel, .chip = chip},
         Overlay::Spinner, "Club Number [{0}] / Gold [{1}] / Chip [{2}]", clubNumber, jewel, chip);
}

// Sorting, paging and searching are all described in the message; nothing is sorted or filtered
// here. An empty search string is still sent, as an empty field.
void ClubChipRequests::lcs_club_P_Club_Counter_Main_REQ(int32_t clubNumber, const QString& orderField, uint8_t order,
                                                        int32_t pageRows, int32_t page, const QString& search) {
    Send(__func__,
         P_Club_Counter_Main_REQ{.club_no = clubNumber,
                                 .orderfield = orderField,
                                 .order = order,
                                 .page_rows = pageRows,
                                 .page = page,
                                 .search = search},
         Overlay::Spinner,
         "Club Number [{0}] / Order Field [{1}] / Order [{2}] / PageRows [{3}] / Page [{4}] / Search [{5}]", clubNumber,
         orderField, order, pageRows, page, search);
}

// One message type serves both sending out and claiming back. It starts with the club and the
// users, and the type is applied separately through set().
void ClubChipRequests::lcs_club_P_Club_Counter_Send_Out_REQ(int32_t clubNumber, const QString& userNumberList,
                                                            uint32_t type) {
    P_Club_Counter_Send_Out_REQ request{.club_no = clubNumber, .usernamelist = userNumberList};
    // Must come before Send, since the type is not among the fields initialised above. It is not
    // part of the text either, which reads the same for both directions.
    request.set(type);
    Send(__func__, request, Overlay::Spinner, "Club Number [{0}] / UserNumberList [{1}]", clubNumber, userNumberList);
}

// The chips are already hundredths and are not scaled, unlike in the agent variant below: to send
// 25 whole chips the caller passes 2500. The fields sit in a nested data struct, hence the inner
// braces.
void ClubChipRequests::lcs_club_P_Club_Send_Out_Confirm_REQ(int32_t clubNumber, const QString& userNumberList,
                                                            int64_t chips) {
    Send(__func__,
         P_Club_Send_Out_Confirm_REQ{.data = {.club_no = clubNumber, .user_no_list = userNumberList, .chip = chips}},
         Overlay::Spinner, "Club Number [{0}] / UserNameList [{1}] / Send Chips [{2}]", clubNumber, userNumberList,
         chips);
}

// Takes hundredths, like the send-out above. A 0 is forwarded as it stands, with no special case
// here, so a caller must not pass 0 to mean that nothing is to be claimed.
void ClubChipRequests::lcs_club_P_Club_ClaimBack_Confirm_REQ(int32_t clubNumber, const QString& userNumberList,
                                                             int64_t chips) {
    Send(__func__,
         P_Club_ClaimBack_Confirm_REQ{.data = {.club_no = clubNumber, .user_no_list = userNumberList, .chip = chips}},
         Overlay::Spinner, "Club Number [{0}] / UserNameList [{1}] / Chips [{2}]", clubNumber, userNumberList, chips);
}

// Takes whole chips and scales them for the message, while the text keeps the caller's figure: for
// 25 the message holds 2500 and the text shows 25. Scaling the argument beforehand would multiply
// it by 100 twice.
void ClubChipRequests::lcs_club_P_Club_Send_Out_Agent_Confirm_REQ(int32_t clubNumber, int64_t agentNumber,
                                                                  int64_t wholeChips) {
    Send(__func__,
         P_Club_Send_Out_Agent_Confirm_REQ{
             .data = {.club_no = clubNumber, .agent_no = agentNumber, .chip = wholeChips * kHundredths}},
         Overlay::Spinner, "Club Number [{0}] / Agent Number [{1}] / Send Chips [{2}]", clubNumber, agentNumber,
         wholeChips);
}

// Scales like the agent send-out. The special amount 0 survives the multiplication, because 0 *
// 100 is still 0.
void ClubChipRequests::lcs_club_P_Club_ClaimBack_Agent_Confirm_REQ(int32_t clubNumber, int64_t agentNumber,
                                                                   int64_t wholeChips) {
    Send(__func__,
         P_Club_ClaimBack_Agent_Confirm_REQ{
             .data = {.club_no = clubNumber, .agent_no = agentNumber, .chip = wholeChips * kHundredths}},
         Overlay::Spinner, "Club Number [{0}] / Agent Number [{1}] / Chips [{2}]", clubNumber, agentNumber, wholeChips);
}

// The period is a pair of integers here, while the rakeback requests take theirs as strings. The
// three flags are independent of each other and may be combined freely. Only the club number goes
// into the text; the e-mail address stays out of it.
void ClubChipRequests::lcs_club_P_Club_Export_Step1_REQ(int32_t clubNumber, const QString& email, int64_t from_time,
                                                        int64_t to_time, bool trade_record_check,
                                                        bool diamond_statement_check, bool union_data_check) {
    Send(__func__,
         P_Club_Export_Step1_REQ{.club_no = clubNumber,
                                 .email = email,
                                 .from_time = from_time,
                                 .to_time = to_time,
                                 .trade_record_check = trade_record_check,
                                 .diamond_statement_check = diamond_statement_check,
                                 .union_data_check = union_data_check},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Carries no target number, unlike the RakeBackPer edits below.
void ClubChipRequests::lcs_club_P_Club_Edit_BasicRakeBack_REQ(int32_t clubNumber, int32_t rakeBack) {
    Send(__func__, P_Club_Edit_BasicRakeBack_REQ{.club_no = clubNumber, .rake_back = rakeBack}, Overlay::Spinner,
         "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeBack);
}

// The argument order differs from the neighbouring methods: type comes first and the club second.
// Since type, club and rate are all int32_t, swapping them would still compile.
void ClubChipRequests::lcs_club_P_Club_RakeBackPer_Edit_Before_REQ(int32_t type, int32_t clubNumber, int32_t rakeRate,
                                                                   int64_t targetNumber) {
    Send(__func__,
         P_Club_RakeBackPer_Edit_Before_REQ{
             .club_no = clubNumber, .target_user_no = targetNumber, .rake_rate = rakeRate, .type = type},
         Overlay::Spinner, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeRate);
}

// The target comes last in the arguments but second in the message; the field names in the
// initialiser keep the two orders apart.
void ClubChipRequests::lcs_club_P_Club_RakeBackPer_Edit_REQ(int32_t clubNumber, int32_t rakeBack,
                                                            int64_t targetNumber) {
    Send(__func__,
         P_Club_RakeBackPer_Edit_REQ{.club_no = clubNumber, .target_no = targetNumber, .rake_back_per = rakeBack},
         Overlay::Spinner, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeBack);
}

// Takes the same arguments as the edit above and fills the same fields. Only the message type
// tells the two requests apart.
void ClubChipRequests::lcs_club_P_Club_RakeBackPer_Agent_Edit_REQ(int32_t clubNumber, int32_t rakeBack,
                                                                  int64_t targetNumber) {
    Send(__func__,
         P_Club_RakeBackPer_Agent_Edit_REQ{.club_no = clubNumber, .target_no = targetNumber, .rake_back_per = rakeBack},
         Overlay::Spinner, "Club Number [{0}] / Rake Back [{1}]", clubNumber, rakeBack);
}

void ClubChipRequests::lcs_club_P_Club_Get_AgentChip_REQ(int32_t clubNumber, int64_t targetNumber) {
    Send(__func__, P_Club_Get_AgentChip_REQ{.club_no = clubNumber, .agent_no = targetNumber}, Overlay::Spinner,
         "Club Number [{0}] Agent Number [{1}]", clubNumber, targetNumber);
}

// The range is sent as the caller formatted it, without parsing or checking that the start
// precedes the end.
void ClubChipRequests::lcs_club_P_Club_RakeBack_Member_Total_REQ(int32_t clubNumber, const QString& timeFrom,
                                                                 const QString& timeTo) {
    Send(__func__, P_Club_RakeBack_Member_Total_REQ{.club_no = clubNumber, .time_from = timeFrom, .time_to = timeTo},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Adds paging to the range. To match a list with its total, pass the same two strings to both
// requests.
void ClubChipRequests::lcs_club_P_Club_RakeBack_Member_List_REQ(int32_t clubNumber, const QString& timeFrom,
                                                                const QString& timeTo, int32_t pageRows,
                                                                int32_t pageNo) {
    Send(__func__,
         P_Club_RakeBack_Member_List_REQ{
             .club_no = clubNumber, .time_from = timeFrom, .time_to = timeTo, .page_rows = pageRows, .page_no = pageNo},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// The selection travels as one ready-made string in sel; it is neither built nor split here.
void ClubChipRequests::lcs_club_P_Club_RakeBack_REQ(int32_t clubNumber, const QString& selectUserList) {
    Send(__func__, P_Club_RakeBack_REQ{.club_no = clubNumber, .sel = selectUserList}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Agent_Total_REQ(int32_t clubNumber, const QString& timeFrom,
                                                                const QString& timeTo) {
    Send(__func__, P_Club_RakeBack_Agent_Total_REQ{.club_no = clubNumber, .time_from = timeFrom, .time_to = timeTo},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

// Has no paging fields, unlike the member list.
void ClubChipRequests::lcs_club_P_Club_RakeBack_Agent_List_REQ(int32_t clubNumber, const QString& timeFrom,
                                                               const QString& timeTo) {
    Send(__func__, P_Club_RakeBack_Agent_List_REQ{.club_no = clubNumber, .time_from = timeFrom, .time_to = timeTo},
         Overlay::Spinner, "Club Number [{0}]", clubNumber);
}

void ClubChipRequests::lcs_club_P_Club_RakeBack_Agent_REQ(int32_t clubNumber, const QString& selectUserList) {
    Send(__func__, P_Club_RakeBack_Agent_REQ{.club_no = clubNumber, .sel = selectUserList}, Overlay::Spinner,
         "Club Number [{0}]", clubNumber);
}

// Chooses its overlay at call time, as the jewel exchange request does.
void ClubChipRequests::lcs_club_P_Club_Data_Total_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Data_Total_REQ{.club_no = clubNumber}, SpinnerOutsideTableProcess(), "Club Number [{0}]",
         clubNumber);
}

// The only request here sent without a text, so Send gets just three arguments.
void ClubChipRequests::lcs_club_P_Club_Get_Balance_UserChip_REQ(int32_t clubNumber) {
    Send(__func__, P_Club_Get_Balance_UserChip_REQ{.club_no = clubNumber}, SpinnerOutsideTableProcess());
}
