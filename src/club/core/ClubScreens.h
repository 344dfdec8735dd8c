#pragma once

// What the login server's club answers call on the screens that are open. A screen of the club administration or of
// the unions derives from InstantiatePopup and from the interface of its kind below; an answer finds it by its popup
// type and calls it only while it is open (a closed or never opened screen is never created by an answer). Lists and
// totals reach their screens by signal instead, each with the answer under "info_res":
//
//   Screen (popup type)                 sends                               listens on / is called
//   member list, members tab (70)       P_Club_Counter_Main_REQ             signal_GetClubMemberListInfo
//   member list, applicants tab (70)    P_Club_Applicants_REQ               signal_GetClubApplicantsListInfo
//   agent's member list (71)            P_Club_Agent_Members_REQ            signal_GetClubMemberListInfo for the
//   counter
//                                                                           answer,
//                                                                           signal_GetClubMemberAgentDownlineListInfo
//   chip counter, trade tab (67)        P_Club_Counter_Main_REQ ("chip")    signal_GetClubCounterMainInfo
//   agent management (78)               downline / grant-credit requests    signal_GetClubAgentDownlineListInfo,
//                                                                           signal_GetClubAgentGrantCreaditListInfo
//   rakeback for admins (84)            member and agent rakeback totals    the four signal_GetClubRakeback...Info
//                                       and lists
//   rakeback for agents (85)            member rakeback total and list signal_GetClubRakebackMember{Total,List}Info
//   exchange (66)                       P_Club_Exchange_Jewel_Chip_REQ      ClubExchangeScreen
//   club detail (103)                   P_Club_Data_Total_REQ               ClubDetailScreen
//   club edit (57)                      P_Club_Edit_REQ                     ClubEditScreen
//   data export (107)                   P_Club_Export_Step1_REQ             (none: the answer mails the export
//                                                                           whether or not the popup is open)
//   union members (130)                 union member / applicant requests   signal_GetUnion{Member,Applicants}ListInfo
//   union create or join (129)          the two "before" checks             UnionCreateJoinScreen
//   union menu (127)                    leave, disband step 1               UnionMenuScreen
//   union club detail (132)             create-table right, remove          UnionClubDetailScreen
//
// Answers that open a popup (send-out 68, claim-back failure 69, agent detail 77, rakeback edit 76, exchange 66, union
// menu 127, union club detail 132) do so through PopupOpeners with the bag keys listed there.

#include "framework/PopupManager.h"
#include "framework/popups/InstantiatePopup.h"

#include <QString>
#include <cstdint>

struct P_Club_Data_Total_RES;

// Asks the server for what it shows again: a list reloads its active tab, from the first page.
class ClubReloadableScreen {
public:
    virtual void SendInfoReq() = 0;

protected:
    ~ClubReloadableScreen() = default;
};

// The admin member list (70): its members tab alone, whichever tab is in front.
class ClubMemberListScreen : public ClubReloadableScreen {
public:
    virtual void SendMembersReq() = 0;

protected:
    ~ClubMemberListScreen() = default;
};

class ClubExchangeScreen {
public:
    // Stores the new rate, says that it changed and recomputes what the jewels buy.
    virtual void SetExchangeRate(int32_t rate) = 0;

protected:
    ~ClubExchangeScreen() = default;
};

class ClubDetailScreen {
public:
    // The club's totals, from a successful answer only.
    virtual void SetData(const P_Club_Data_Total_RES& totals) = 0;
    // The club's home was opened again: its unread notices may have changed.
    virtual void RefreshNotificationMark(int32_t clubNumber) = 0;

protected:
    ~ClubDetailScreen() = default;
};

// The club edit popup (57).
class ClubEditScreen {
public:
    // The server kept the old name: the field shows it again.
    virtual void RestoreName() = 0;

protected:
    ~ClubEditScreen() = default;
};

class UnionCreateJoinScreen {
public:
    // Shows `text` in the screen's own notice for 2 s, and empties the input when asked.
    virtual void ShowErrorMsg(const QString& text, bool clearInput) = 0;

protected:
    ~UnionCreateJoinScreen() = default;
};

class UnionMenuScreen {
public:
    virtual void ShowNewMemberNotificationIcon(int32_t count) = 0;

protected:
    ~UnionMenuScreen() = default;
};

class UnionClubDetailScreen {
public:
    // Union tables on and club tables only off, or the other way round.
    virtual void SetCreateTableToggle(bool unionAll) = 0;

protected:
    ~UnionClubDetailScreen() = default;
};

// The home of the player's role in one club (61 hosts, 62 agents, 63 members).
class ClubHomeScreen {
public:
    virtual int32_t GetClubNumber() const = 0;
    // Shows the club's record again: chips, notice, counts.
    virtual void RefreshHome() = 0;
    // Only the hosts' home has these two. The union button carries a badge while clubs wait to join; the
    // create-game button asks first whether the game is the union's or the club's.
    virtual void ShowUnionIcon(bool) {}
    virtual void ShowCreateUnionClubGame(bool) {}

protected:
    ~ClubHomeScreen() = default;
};

// The open popup of that type when it is a screen of that kind, else null.
template <class Screen>
Screen* FindClubScreen(PopupType type) {
    return dynamic_cast<Screen*>(PopupManager::Instance().GetInstantiatePopup(type));
}

// The open home of the type of the player's role in that club; null when the club is not the player's.
ClubHomeScreen* FindClubHome(int32_t clubNumber);
// The open hosts' home of that club.
ClubHomeScreen* FindClubHostHome(int32_t clubNumber);
// Redraws every list of the player's clubs from the registry.
void RefreshClubPages();
