/*
 * Opens the club and union popups. Nearly all methods here do one thing: pack their arguments into
 * a bag of named values and pass it to Open with a popup type and a template path; Open adds the
 * path to the bag and hands both to PopupManager. The lobby pair works differently, as both
 * opening and closing a club's home go through the kClubHomes table, which ties a member role to a
 * type and a template. Choosing the right popup for a role is otherwise left to the caller, except
 * in ShowClubMemberPopup. The bag's keys are plain strings that the compiler can't check, and
 * their case varies from popup to popup, so a key must change together with its readers.
 */
#include "framework/popups/PopupOpeners.h"

#include "club/core/ClubManager.h"
#include "framework/PopupManager.h"
#include "framework/popups/InstantiatePopup.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubUnionMessages.h"

// ClubAdminProfileForManager (82), ClubHomeGameSelect (87), ClubHomeGameRatholing (92) and ClubPrizePool (96) have
// no opener: nothing opens them.

namespace {

// One row of the role table: the role to match, the type the manager knows the popup by, and the
// template to build it from. The path is a bare pointer, so it has to point at text that outlives
// the table, as string literals do.
struct ClubHome {
    ClubMemberType role;
    PopupType type;
    const char* path;
};

// Master and Manager have separate rows with the same type and template, so both get the master
// home. Opening takes the first row that matches a role, so a second row for the same role would
// never be opened, though closing would still visit it.
constexpr ClubHome kClubHomes[] = {
    {ClubMemberType::Master, PopupType::Club_Lobby_Master, "Club/popup_instantiate_fullscreen_ClubMaster"},
    {ClubMemberType::Manager, PopupType::Club_Lobby_Master, "Club/popup_instantiate_fullscreen_ClubMaster"},
    {ClubMemberType::Agent, PopupType::Club_Lobby_Agent, "Club/popup_instantiate_fullscreen_ClubAgent"},
    {ClubMemberType::Member, PopupType::Club_Lobby_Member, "Club/popup_instantiate_fullscreen_ClubMember"},
};

} // namespace

// Looks the role up in kClubHomes and opens the home found there. The caller supplies the role; it
// isn't checked against ClubManager here, whereas CloseClubLobbyPopup reads it from there.
void PopupOpeners::ShowClubLobbyPopup(int32_t clubNumber, ClubMemberType role) {
    // The projection &ClubHome::role makes find compare the role field alone, so Agent stops at
    // the third row and yields Club_Lobby_Agent with the ClubAgent template.
    const auto home = std::ranges::find(kClubHomes, role, &ClubHome::role);
    // A role without a row opens nothing and reports nothing. This test must stay ahead of the
    // uses of home, because the end iterator can't be dereferenced.
    if (home == std::end(kClubHomes))
        return;
    // Opening has to come before the lookup below, which finds the popup by its type. That lookup
    // can come back null, so the reordering is skipped when there is no popup to move.
    Open(home->type, home->path, {{"ClubNumber", clubNumber}});
    // The home is the page that the club's other popups lie on.
    if (InstantiatePopup* popup = PopupManager::Instance().GetInstantiatePopup(home->type))
        popup->Root().SetAsFirstSibling();
}

// Closes the home that fits the player's role in the club, or the homes of all roles when
// ClubManager has no such club. The club number serves to find the role; ClosePopup itself is
// given the type alone.
void PopupOpeners::CloseClubLobbyPopup(int32_t clubNumber) {
    // The player's role in a club that has just gone is no longer known.
    const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber);
    // The whole table is walked without stopping at a match. For a Manager just the second row
    // fits and Club_Lobby_Master is closed once. For an unknown club all four rows pass, so
    // ClosePopup runs four times, twice of them with Club_Lobby_Master.
    for (const ClubHome& home : kClubHomes) {
        // The null test must stand first: the short circuit keeps memberType from being read
        // through a null club.
        if (!club || club->memberType == home.role)
            PopupManager::Instance().ClosePopup(home.type);
    }
}

// Picks the member list by role: Master and Manager get the admin list, Agent gets the agent list,
// and other roles open nothing. userNumber and showProfile go into the agent's bag alone, so a
// Master who passes showProfile as true sees no effect from it.
void PopupOpeners::ShowClubMemberPopup(int32_t clubNumber, ClubMemberType role, int64_t userNumber, bool showProfile) {
    if (role == ClubMemberType::Master || role == ClubMemberType::Manager)
        Open(PopupType::ClubMemberListAdmin, "Club/popup_instantiate_fullscreen_ClubMembers",
             {{"ClubNumber", clubNumber}});
    else if (role == ClubMemberType::Agent)
        Open(PopupType::ClubMemberListAgent, "Club/popup_instantiate_fullscreen_ClubMembers_agent",
             {{"ClubNumber", clubNumber}, {"UserNumber", userNumber}, {"showProfile", showProfile}});
}

// The club's details come from the caller and go into the bag as they are, so nothing is looked up
// by clubNumber here.
void PopupOpeners::ShowClubCreatedPopup(int32_t clubNumber, const QString& name, const QString& id,
                                        const QString& national, const QString& image1, const QString& image2) {
    Open(PopupType::Club_Created, "Club/popup_instantiate_fullscreen_clubcreated",
         {{"ClubNumber", clubNumber},
          {"Name", name},
          {"ID", id},
          {"National", national},
          {"Image1", image1},
          {"Image2", image2}});
}

// Carries the club's settings as the caller holds them at the time of the call. applyJoinOnOff is
// a uint8_t rather than a bool, and no range is checked for it, for nameChangeCount or for
// basicRakeback.
void PopupOpeners::ShowClubEditPopup(int32_t clubNumber, const QString& name, const QString& notice,
                                     const QString& national, uint8_t applyJoinOnOff, int32_t nameChangeCount,
                                     const QString& image1, const QString& image2, int32_t basicRakeback) {
    Open(PopupType::Club_Edit, "Club/popup_instantiate_fullscreen_clubEditing",
         {{"ClubNumber", clubNumber},
          {"Name", name},
          {"Notice", notice},
          {"National", national},
          {"ApplyJoinOnOff", applyJoinOnOff},
          {"NameChangeCount", nameChangeCount},
          {"Image1", image1},
          {"Image2", image2},
          {"BasicRakeback", basicRakeback}});
}

// The two keys differ in case, ClubNumber against imageName, and must be read with just that
// spelling.
void PopupOpeners::ShowClubMarkEditPopup(int32_t clubNumber, const QString& imageName) {
    Open(PopupType::Club_Mark_Edit, "Club/popup_instantiate_layer_ClubMarkEdit",
         {{"ClubNumber", clubNumber}, {"imageName", imageName}});
}

void PopupOpeners::ShowClubJoinPopup() {
    Open(PopupType::Club_Join, "Club/popup_instantiate_fullscreen_JoinAClub");
}

// Uses the same six keys as ShowClubCreatedPopup and adds UserNickname, but under its own type and
// template, so a key renamed in one bag doesn't carry over to the other.
void PopupOpeners::ShowClubJoinApplyPopup(int32_t clubNumber, const QString& name, const QString& id,
                                          const QString& national, const QString& image1, const QString& image2,
                                          const QString& userNickname) {
    Open(PopupType::Club_Join_Apply, "Club/popup_instantiate_fullscreen_JoinAClub_Apply",
         {{"ClubNumber", clubNumber},
          {"Name", name},
          {"ID", id},
          {"National", national},
          {"Image1", image1},
          {"Image2", image2},
          {"UserNickname", userNickname}});
}

void PopupOpeners::ShowClubDataPopup(int32_t clubNumber) {
    Open(PopupType::Club_Data, "Club/popup_instantiate_fullscreen_Club_Data", {{"ClubNumber", clubNumber}});
}

// Shares its four keys with ShowClubDataDetailTourneyPopup; type and template are what differ. The
// caller decides which of the two fits, as siNumber is passed on without being looked at.
void PopupOpeners::ShowClubDataDetailRingGamePopup(int32_t clubNumber, _e_si_no siNumber, int32_t number,
                                                   int32_t tableNumber) {
    Open(PopupType::ClubDataDetailRingGame, "Club/popup_instantiate_fullscreen_Club_DetailData_RingGame",
         {{"ClubNumber", clubNumber}, {"SINumber", siNumber}, {"Number", number}, {"TableNumber", tableNumber}});
}

// The tourney twin of the ring game opener above. A value added to one detail bag has to be added
// here too if both pages need it.
void PopupOpeners::ShowClubDataDetailTourneyPopup(int32_t clubNumber, _e_si_no siNumber, int32_t number,
                                                  int32_t tableNumber) {
    Open(PopupType::ClubDataDetailTourney, "Club/popup_instantiate_fullscreen_Club_DetailData_Tourney",
         {{"ClubNumber", clubNumber}, {"SINumber", siNumber}, {"Number", number}, {"TableNumber", tableNumber}});
}

// The admin and agent rakeback pages have separate types and openers, and neither opener tests the
// player's role, so the caller must already know which one applies.
void PopupOpeners::ShowClubRakebackForAdminPopup(int32_t clubNumber) {
    Open(PopupType::Club_RakebackForAdmin, "Club/popup_instantiate_fullscreen_ClubRakeback_forAdmin",
         {{"ClubNumber", clubNumber}});
}

void PopupOpeners::ShowClubRakebackForAgentPopup(int32_t clubNumber) {
    Open(PopupType::Club_RakebackForAgent, "Club/popup_instantiate_fullscreen_ClubRakeback_forAgent",
         {{"ClubNumber", clubNumber}});
}

// title travels in the bag instead of selecting a template, so one type and one template serve
// whatever record title is passed.
void PopupOpeners::ShowClubRakebackRecordPopup(int32_t clubNumber, ClubRecordTitle title) {
    Open(PopupType::Club_RakebackRecord, "Club/popup_instantiate_fullscreen_ClubRakeback_Record",
         {{"ClubNumber", clubNumber}, {"Title", title}});
}

void PopupOpeners::ShowClubTradeRecordPopup(int32_t clubNumber) {
    Open(PopupType::ClubTradeRecord, "Club/popup_instantiate_layer_ClubTradeRecord", {{"ClubNumber", clubNumber}});
}

// The balance and the rate are the caller's values at the time of the call; this method neither
// fetches nor refreshes them. The balance is 64 bits wide and the rate 32.
void PopupOpeners::ShowClubExchangeChipPopup(int32_t clubNumber, int64_t currentJewel, int32_t exchangeRate) {
    Open(PopupType::ClubExchangeChip, "Club/popup_instantiate_fullscreen_Club_Exchange",
         {{"ClubNumber", clubNumber}, {"CurrentJewel", currentJewel}, {"ExchangeRate", exchangeRate}});
}

void PopupOpeners::ShowClubCounterPopup(int32_t clubNumber) {
    Open(PopupType::ClubCounter, "Club/popup_instantiate_fullscreen_ClubCounter", {{"ClubNumber", clubNumber}});
}

// The transfer type goes into the bag as a value, so both directions share one popup type and
// template. The selection is passed on as given, and an empty one still opens the popup.
void PopupOpeners::ShowClubSendOutAndClaimBackPopup(int32_t clubNumber, ClubChipTransfer type,
                                                    const std::vector<_s_club_member_sel>& selectedMembers) {
    Open(PopupType::ClubSendOutAndClaimBack, "Club/popup_instantiate_fullscreen_Club_SendOutClaimBack",
         {{"ClubNumber", clubNumber}, {"Type", type}, {"SelectedMembers", selectedMembers}});
}

// Takes a ready list of users and no club number. An empty list isn't filtered out, so a caller
// that wants no popup for it has to test first.
void PopupOpeners::ShowClubClaimBackFailPopup(const QStringList& userList) {
    Open(PopupType::ClubClaimBackFail, "Club/popup_instantiate_layer_ClubClaimBackFail", {{"UserList", userList}});
}

// The whole profile response goes in under info, in lower case, as in the five profile openers
// that follow. The union openers that carry a response use Info instead, so the two spellings
// can't be swapped.
void PopupOpeners::ShowClubMemberProfileBasePopup(const P_Club_Profile_RES& info, bool editRakeback,
                                                  bool editAgentRakeback) {
    Open(PopupType::ClubMemberProfileBase, "Club/popup_instantiate_fullscreen_ClubMemberProfileBase",
         {{"info", info}, {"EditRakeback", editRakeback}, {"EditAgentRakeback", editAgentRakeback}});
}

// This opener and the next four put the same single value in the bag and differ in type and
// template. None of them looks inside info to see whether it suits the page, so that choice rests
// with the caller.
void PopupOpeners::ShowClubMemberProfileForMasterPopup(const P_Club_Profile_RES& info) {
    Open(PopupType::ClubMemberProfileForMaster, "Club/popup_instantiate_fullscreen_ClubMemberProfile_ForMaster",
         {{"info", info}});
}

void PopupOpeners::ShowClubAgentProfileForMasterPopup(const P_Club_Profile_RES& info) {
    Open(PopupType::ClubAgentProfileForMaster, "Club/popup_instantiate_fullscreen_ClubAgentProfile_ForMaster",
         {{"info", info}});
}

void PopupOpeners::ShowClubAgentProfileForManagerPopup(const P_Club_Profile_RES& info) {
    Open(PopupType::ClubAgentProfileForManager, "Club/popup_instantiate_fullscreen_ClubAgent_forManager",
         {{"info", info}});
}

void PopupOpeners::ShowClubAgentMyProfile(const P_Club_Profile_RES& info) {
    Open(PopupType::ClubAgentMyProfile, "Club/popup_instantiate_fullscreen_ClubMember_MYprofile", {{"info", info}});
}

// The template's name speaks of an agent's upline and a master while the type speaks of a downline
// member and an admin. Search by type or by path, since one name doesn't lead to the other.
void PopupOpeners::ShowClubDownlineMemberProfileForAdminPopup(const P_Club_Profile_RES& info) {
    Open(PopupType::ClubDownlineMemberProfileForAdmin, "Club/popup_instantiate_fullscreen_ClubAgentUpline_forMaster",
         {{"info", info}});
}

// minRake and maxRake go along with the current rakeback, and nothing here clamps or compares the
// three. The callback is stored in the bag and isn't called by this method, so opening the popup
// alone gives the caller no result.
void PopupOpeners::ShowClubRakebackEditPopup(RakebackType rakebackType, int32_t clubNumber, int32_t rakeback,
                                             int32_t minRake, int32_t maxRake, int64_t targetNumber,
                                             const OnPopupDone& callback) {
    Open(PopupType::ClubRakebackEdit, "Club/popup_instantiate_layer_ClubRakebackEdit",
         {{"RakebackType", rakebackType},
          {"ClubNumber", clubNumber},
          {"Rakeback", rakeback},
          {"MinRake", minRake},
          {"MaxRake", maxRake},
          {"TargetNumber", targetNumber},
          {"callback", callback}});
}

// Takes the detail record ready-made beside the two numbers, and doesn't check that the record
// belongs to that club and user.
void PopupOpeners::ShowClubAgentDetailPopup(int32_t clubNumber, int64_t userNumber,
                                            const _s_club_agent_detail& agentDetailInfo) {
    Open(PopupType::ClubAgentDetail, "Club/popup_instantiate_fullscreen_ClubAgent_Details",
         {{"ClubNumber", clubNumber}, {"UserNumber", userNumber}, {"AgentDetailInfo", agentDetailInfo}});
}

void PopupOpeners::ShowClubManageAgentPopup(int32_t clubNumber, int64_t userNumber, int32_t agentRakebackPer) {
    Open(PopupType::ClubManageAgent, "Club/popup_instantiate_fullscreen_Club_ManageAgent",
         {{"ClubNumber", clubNumber}, {"UserNumber", userNumber}, {"AgentRakebackPer", agentRakebackPer}});
}

// The counterpart of ShowClubSendOutAndClaimBackPopup for a single agent: one userNumber and a
// chips amount take the place of the member list. Here too the direction is a value in the bag,
// not a choice of template.
void PopupOpeners::ShowClubSendOutAndClaimBackToAgentPopup(int32_t clubNumber, int64_t userNumber, int64_t chips,
                                                           ClubChipTransfer type) {
    Open(PopupType::ClubSendOutAndClaimBackToAgent, "Club/popup_instantiate_fullscreen_ClubAgent_SendOut",
         {{"ClubNumber", clubNumber}, {"UserNumber", userNumber}, {"chips", chips}, {"Type", type}});
}

void PopupOpeners::ShowClubHomeGameCreatePopup(ClubGameCreateType createType, int32_t clubNumber) {
    Open(PopupType::ClubHomeGameCreate, "Club/popup_instantiate_fullscreen_Club_CreateGame",
         {{"CreateType", createType}, {"ClubNumber", clubNumber}});
}

void PopupOpeners::ShowClubBlindStructurePopup(_e_bliend_up_speed blindType, _e_si_no siNumber) {
    Open(PopupType::ClubBlindStructure, "Club/popup_instantiate_fullscreen_Club_BlindStructure",
         {{"BlindType", blindType}, {"SINumber", siNumber}});
}

// Apart from ClubNumber the keys begin in lower case. blindUp is a plain int32_t here, while
// ShowClubBlindStructurePopup takes its speed as an enum.
void PopupOpeners::ShowClubTournamentEditPopup(int32_t clubNumber, int32_t tourNumber, int64_t buyin, int32_t blindUp,
                                               int32_t startChips, int32_t lateReg, const QDateTime& startTime) {
    Open(PopupType::ClubTournamentEdit, "Club/popup_instantiate_fullscreen_Club_TournamentInfo_Edit",
         {{"ClubNumber", clubNumber},
          {"tourNumber", tourNumber},
          {"buyin", buyin},
          {"blindUp", blindUp},
          {"startChips", startChips},
          {"lateReg", lateReg},
          {"startTime", startTime}});
}

// These keys are in snake case, unlike the other club bags, so table_number can't be replaced by
// the TableNumber key of the detail popups.
void PopupOpeners::ShowClubAuthorizedBuyinListPopup(int32_t tableNumber, int32_t tourNumber, bool authorizedBuyin) {
    Open(PopupType::ClubAuthorizedBuyinListLobby, "Club/popup_instantiate_layer_Club_AuthorizedtoBuyinLobby",
         {{"table_number", tableNumber}, {"tour_number", tourNumber}, {"authorized_buyin", authorizedBuyin}});
}

// memberType is the caller's word on the role and isn't compared with what ClubManager holds.
void PopupOpeners::ShowClubDetailPopup(int32_t clubNumber, ClubMemberType memberType) {
    Open(PopupType::ClubDetail, "Club/popup_instantiate_fullscreen_Club_Details",
         {{"ClubNumber", clubNumber}, {"MemberType", memberType}});
}

void PopupOpeners::ShowClubSendNotificationPopup(int32_t clubNumber) {
    Open(PopupType::ClubSendNotification, "Club/popup_instantiate_fullscreen_Club_Admin_Notifications",
         {{"ClubNumber", clubNumber}});
}

void PopupOpeners::ShowClubNotificationListPopup(int32_t clubNumber) {
    Open(PopupType::ClubNotificationList, "Club/popup_instantiate_layer_Club_NoticeList", {{"ClubNumber", clubNumber}});
}

// The body is stored under main, not body, the same key that ShowInboxShowMessagePopup uses. This
// bag also has the club number and a callback, which is stored and not called here.
void PopupOpeners::ShowClubNotificationPopup(int32_t clubNumber, int32_t notificationNumber, const QString& from,
                                             const QString& title, const QString& body, bool isDeletable,
                                             const OnPopupDone& callback) {
    Open(PopupType::ClubNotification, "Club/popup_instantiate_layer_Club_Notice",
         {{"ClubNumber", clubNumber},
          {"NotificationNumber", notificationNumber},
          {"from", from},
          {"title", title},
          {"main", body},
          {"isDeletable", isDeletable},
          {"callback", callback}});
}

// The range is passed twice, as QDateTime values and as display text. Neither is derived from the
// other here, so the caller must keep the two pairs in step.
void PopupOpeners::ShowClubDataExportPopup(ClubDataExportType type, int32_t clubNumber, const QDateTime& from,
                                           const QDateTime& to, const QString& displayFrom, const QString& displayTo) {
    Open(PopupType::ClubDataExport, "Club/popup_instantiate_layer_DataExport",
         {{"Type", type},
          {"ClubNumber", clubNumber},
          {"From", from},
          {"To", to},
          {"DisplayFrom", displayFrom},
          {"DisplayTo", displayTo}});
}

void PopupOpeners::ShowUnionMenuPopup(int32_t clubNumber, const P_Club_Union_Info_RES& info) {
    Open(PopupType::UnionMenu, "Club/popup_instantiate_layer_UnionMenu", {{"ClubNumber", clubNumber}, {"Info", info}});
}

// The action is carried as a value, and ShowUnionCreateJoinPopup takes the same enum. The two
// openers don't call each other, so going from notice to form is up to other code.
void PopupOpeners::ShowUnionPolicyNoticePopup(int32_t clubNumber, UnionAction type) {
    Open(PopupType::UnionPolicyNotice, "Club/popup_instantiate_layer_Union_Notice",
         {{"ClubNumber", clubNumber}, {"Type", type}});
}

void PopupOpeners::ShowUnionCreateJoinPopup(int32_t clubNumber, UnionAction type) {
    Open(PopupType::UnionCreateJoin, "Club/popup_instantiate_layer_Union_CreateJoinPopup",
         {{"ClubNumber", clubNumber}, {"Type", type}});
}

void PopupOpeners::ShowUnionMembersPopup(int32_t clubNumber, UnionMembersPopupType type) {
    Open(PopupType::UnionMembers, "Club/popup_instantiate_layer_UnionMembers",
         {{"ClubNumber", clubNumber}, {"Type", type}});
}

void PopupOpeners::ShowUnionClubDetailPopup(int32_t clubNumber, const P_Club_Union_Member_Detail_RES& info) {
    Open(PopupType::UnionClubDetail, "Club/popup_instantiate_layer_UnionClubDetail",
         {{"ClubNumber", clubNumber}, {"Info", info}});
}

void PopupOpeners::ShowUnionDataPopup(int32_t clubNumber) {
    Open(PopupType::UnionData, "Club/popup_instantiate_layer_UnionData", {{"ClubNumber", clubNumber}});
}

// Both numbers are passed on unchecked, so the popup opens whatever unionNumber holds.
void PopupOpeners::ShowClubGameFilterPopup(int32_t clubNumber, int32_t unionNumber) {
    Open(PopupType::ClubGameFilter, "Club/popup_instantiate_layer_ClubGameFilter",
         {{"ClubNumber", clubNumber}, {"UnionNumber", unionNumber}});
}
