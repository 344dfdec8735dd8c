/*
 * Builds each id at compile time from group number 21 and a number used once within the group, so
 * the results are constants fit for case labels and template arguments. The numbers rise down the
 * list, and related ids share their leading digits, as the RIT propose, confirm and add-time ids
 * do in 22xx. The values are part of the wire format: changing one breaks the match with the
 * server, while reordering the lines changes nothing.
 */
#pragma once

// Message ids of the game server's Hold'em and Omaha channel.

#include "net/zq_network/Macro.h"

namespace gcs_game {

inline constexpr uint32_t Option_INFO = Macro::PTYPE_DECLARE(21, 1101);
inline constexpr uint32_t Table_Data_INFO = Macro::PTYPE_DECLARE(21, 1111);
inline constexpr uint32_t Table_WinnerPos_INFO = Macro::PTYPE_DECLARE(21, 1121);
inline constexpr uint32_t PCard_INFO = Macro::PTYPE_DECLARE(21, 1201);
inline constexpr uint32_t BCard_INFO = Macro::PTYPE_DECLARE(21, 1211);
inline constexpr uint32_t CardHand_INFO = Macro::PTYPE_DECLARE(21, 1221);
inline constexpr uint32_t ChipTable_INFO = Macro::PTYPE_DECLARE(21, 1231);
// The blind exchange takes four ids in a row, CMD, REQ, RES, INFO, from 1301 to 1304. The offsets
// are not a rule for the whole list: CMD plus 2 is the RES here, but the INFO among the Select
// ids.
inline constexpr uint32_t Blind_CMD = Macro::PTYPE_DECLARE(21, 1301);
inline constexpr uint32_t Blind_REQ = Macro::PTYPE_DECLARE(21, 1302);
inline constexpr uint32_t Blind_RES = Macro::PTYPE_DECLARE(21, 1303);
inline constexpr uint32_t Blind_INFO = Macro::PTYPE_DECLARE(21, 1304);
inline constexpr uint32_t Ante_INFO = Macro::PTYPE_DECLARE(21, 1311);
inline constexpr uint32_t Wait_for_BB_INFO = Macro::PTYPE_DECLARE(21, 1321);
inline constexpr uint32_t Select_CMD = Macro::PTYPE_DECLARE(21, 1401);
inline constexpr uint32_t Select_REQ = Macro::PTYPE_DECLARE(21, 1402);
inline constexpr uint32_t Select_INFO = Macro::PTYPE_DECLARE(21, 1403);
inline constexpr uint32_t Select_Reserve_INFO = Macro::PTYPE_DECLARE(21, 1411);
// The reply to 1402 is 1421, not 1403, so a reply id must be looked up by name and never computed
// as the request plus one.
inline constexpr uint32_t Select_RES = Macro::PTYPE_DECLARE(21, 1421);
inline constexpr uint32_t Show_INFO = Macro::PTYPE_DECLARE(21, 1501);
inline constexpr uint32_t Show_PCard_Open_REQ = Macro::PTYPE_DECLARE(21, 1511);
inline constexpr uint32_t Show_PCard_Open_RES = Macro::PTYPE_DECLARE(21, 1512);
inline constexpr uint32_t Show_PCard_Open_INFO = Macro::PTYPE_DECLARE(21, 1513);
// The CMD closes this run at 1514, where the blind and Select runs open with theirs.
inline constexpr uint32_t Show_PCard_Open_CMD = Macro::PTYPE_DECLARE(21, 1514);
inline constexpr uint32_t Show_Rabbit_Card_INFO = Macro::PTYPE_DECLARE(21, 1521);
inline constexpr uint32_t Time_Bank_Use_REQ =
    Macro::PTYPE_DECLARE(21, 1601); // the three time-bank ids are reserved and have no class
inline constexpr uint32_t Time_Bank_Use_RES = Macro::PTYPE_DECLARE(21, 1602);
inline constexpr uint32_t Time_Bank_Use_INFO = Macro::PTYPE_DECLARE(21, 1603);
inline constexpr uint32_t Result_INFO = Macro::PTYPE_DECLARE(21, 1901);
inline constexpr uint32_t RIT_Result_INFO = Macro::PTYPE_DECLARE(21, 1911);
// Table_State_INFO and Dealer_Seat_INFO have the same numbers, 2001 and 2011, in gcs_gmOF. The
// group alone tells them apart, so compare whole ids.
inline constexpr uint32_t Table_State_INFO = Macro::PTYPE_DECLARE(21, 2001);
inline constexpr uint32_t Dealer_Seat_INFO = Macro::PTYPE_DECLARE(21, 2011);
inline constexpr uint32_t Blind_Seat_INFO = Macro::PTYPE_DECLARE(21, 2031);
inline constexpr uint32_t DeadBlind_Seat_INFO = Macro::PTYPE_DECLARE(21, 2041);
inline constexpr uint32_t PCard_Show_INFO = Macro::PTYPE_DECLARE(21, 2111);
inline constexpr uint32_t Win_Prob_INFO = Macro::PTYPE_DECLARE(21, 2121);
// The propose and confirm runs share one layout, ten apart: RIT_PROPOSE_REQ is 2212 and
// RIT_CONFIRM_REQ is 2222.
inline constexpr uint32_t RIT_PROPOSE_CMD = Macro::PTYPE_DECLARE(21, 2211);
inline constexpr uint32_t RIT_PROPOSE_REQ = Macro::PTYPE_DECLARE(21, 2212);
inline constexpr uint32_t RIT_PROPOSE_RES = Macro::PTYPE_DECLARE(21, 2213);
inline constexpr uint32_t RIT_PROPOSE_INFO = Macro::PTYPE_DECLARE(21, 2214);
inline constexpr uint32_t RIT_CONFIRM_CMD = Macro::PTYPE_DECLARE(21, 2221);
inline constexpr uint32_t RIT_CONFIRM_REQ = Macro::PTYPE_DECLARE(21, 2222);
inline constexpr uint32_t RIT_CONFIRM_RES = Macro::PTYPE_DECLARE(21, 2223);
inline constexpr uint32_t RIT_CONFIRM_INFO = Macro::PTYPE_DECLARE(21, 2224);
inline constexpr uint32_t RIT_Buy_Add_Time_REQ = Macro::PTYPE_DECLARE(21, 2231);
inline constexpr uint32_t RIT_Buy_Add_Time_RES = Macro::PTYPE_DECLARE(21, 2232);
inline constexpr uint32_t AII_Propose_CMD = Macro::PTYPE_DECLARE(21, 2301);
inline constexpr uint32_t AII_Propose_CMD_INFO = Macro::PTYPE_DECLARE(21, 2302);
// The request opens a new run, so it lies ten above its CMD, 2301, and 2302 is a separate INFO.
inline constexpr uint32_t AII_Propose_REQ = Macro::PTYPE_DECLARE(21, 2311);
inline constexpr uint32_t AII_Propose_RES = Macro::PTYPE_DECLARE(21, 2312);
inline constexpr uint32_t AII_Propose_INFO = Macro::PTYPE_DECLARE(21, 2313);
inline constexpr uint32_t AII_Payout_INFO = Macro::PTYPE_DECLARE(21, 2321);
inline constexpr uint32_t AII_Premium_INFO = Macro::PTYPE_DECLARE(21, 2331);
inline constexpr uint32_t AII_Mandatory_INFO = Macro::PTYPE_DECLARE(21, 2341);
inline constexpr uint32_t Call_Time_Start_REQ = Macro::PTYPE_DECLARE(21, 2401);
inline constexpr uint32_t Call_Time_Start_RES = Macro::PTYPE_DECLARE(21, 2402);
inline constexpr uint32_t Call_Time_Start_INFO = Macro::PTYPE_DECLARE(21, 2403);
inline constexpr uint32_t Call_Time_Data_INFO = Macro::PTYPE_DECLARE(21, 2411);

} // namespace gcs_game
