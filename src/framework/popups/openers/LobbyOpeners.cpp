/*
 * Opens the lobby's popups: menus, inbox and messages, transfers, and player profiles. Each method
 * hands Open a type and a template path, with a bag of values where the popup takes arguments, and
 * keeps no state of its own. Three of the profile openers share the type MiniProfile with
 * different templates, so the type alone doesn't tell which of them is showing.
 */
#include "framework/popups/PopupOpeners.h"

#include "protocol/lobby/LobbyRecords.h"

// The profile popups' templates are in ui/Popup/Profile.

void PopupOpeners::ShowSubMenuPopup() {
    Open(PopupType::LobbySubMenu, "popup_instantiate_layer_SubMenu");
}

void PopupOpeners::ShowUserListPopup() {
    Open(PopupType::UserList, "Social/popup_instantiate_fullscreen_userlist");
}

// The key is gckey, all in lower case, as in the two in-game profile openers below.
void PopupOpeners::ShowCheatPopup(int64_t gcKey) {
    Open(PopupType::Cheat, "popup_instantiate_layer_cheat", {{"gckey", gcKey}});
}

void PopupOpeners::ShowInboxPopup() {
    Open(PopupType::InBox, "Inbox/popup_instantiate_fullscreen_InBox");
}

void PopupOpeners::ShowIngameTableListPopup(int32_t index, int32_t gameType) {
    Open(PopupType::InGameTableList, "popup_instantiate_layer_ingameTablelist",
         {{"index", index}, {"gameType", gameType}});
}

// Uses the same keys as ShowClubNotificationPopup, the body again under main, but without a club
// number or a callback, so the caller isn't told what was done with the message.
void PopupOpeners::ShowInboxShowMessagePopup(int32_t notificationNumber, const QString& from, const QString& title,
                                             const QString& body, bool isDeletable) {
    Open(PopupType::InboxShowMessage, "Inbox/popup_instantiate_layer_Inbox_ShowMessage",
         {{"NotificationNumber", notificationNumber},
          {"from", from},
          {"title", title},
          {"main", body},
          {"isDeletable", isDeletable}});
}

void PopupOpeners::ShowUserMessagePopup() {
    Open(PopupType::UserMessage, "Messages/popup_instantiate_fullscreen_userMessage");
}

// Works on one user's messages, while ShowUserMessagePopup takes no user at all. label is passed
// on as a bare number, with no range check.
void PopupOpeners::ShowUserMessageDetailPopup(int64_t userNo, int32_t label) {
    Open(PopupType::UserMessageDetail, "Messages/popup_instantiate_fullscreen_userMessageDetail",
         {{"userNo", userNo}, {"label", label}});
}

// Nickname and image come from the caller along with the number; they aren't looked up from
// userNo, so they are as fresh as the caller's copy.
void PopupOpeners::ShowTransferPopup(int64_t userNo, const QString& userNick, const QString& userImage) {
    Open(PopupType::Transfer, "Social/popup_instantiate_fullscreen_Transfer",
         {{"userNo", userNo}, {"userNick", userNick}, {"userImage", userImage}});
}

// Has a type of its own, Transfer_Menu, so a close or lookup by type can tell it from the Transfer
// page.
void PopupOpeners::ShowMenuTransferPopup() {
    Open(PopupType::Transfer_Menu, "Social/popup_instantiate_layer_Transfer_menu");
}

void PopupOpeners::ShowTransferRecordPopup(int64_t userNo) {
    Open(PopupType::TransferRecord, "Social/popup_instantiate_fullscreen_TransferRecord", {{"userNo", userNo}});
}

void PopupOpeners::ShowLobbyProfilePopup() {
    Open(PopupType::LobbyProfile, "Profile/popup_instantiate_fullscreen_LobbyProfile");
}

void PopupOpeners::ShowProfileChangeImagePopup() {
    Open(PopupType::Profile_ChangeAvatar, "Profile/popup_instantiate_fullscreen_Profile_ChangeImage");
}

// The callback is put in the bag under callback and isn't run here; nationalCode goes along
// unchecked.
void PopupOpeners::ShowProfileChangeFlagPopup(ChangeFlagPopupType type, const QString& nationalCode,
                                              const OnTextChosen& callback) {
    Open(PopupType::Profile_ChangeFlag, "Profile/popup_instantiate_layer_Profile_ChangeFlag",
         {{"Type", type}, {"NationalCode", nationalCode}, {"callback", callback}});
}

void PopupOpeners::ShowProfileChangeNickPopup(const QString& userNickname) {
    Open(PopupType::Profile_ChangeNick, "Profile/popup_instantiate_layer_Profile_ChangeNick",
         {{"UserNickname", userNickname}});
}

void PopupOpeners::ShowProfileExplanationPopup() {
    Open(PopupType::Profile_Explanation, "Profile/popup_instantiate_layer_Profile_Explanation");
}

// An empty list opens the popup all the same, so a caller with nothing to list must test before
// calling.
void PopupOpeners::ShowLockListPopup(const std::vector<P_CONN_LockList>& lockList) {
    Open(PopupType::LockList, "popup_instantiate_layer_MultiTable_RecoveryList", {{"locklist", lockList}});
}

void PopupOpeners::ShowTransferNoticePopup(const _s_popuplist_info& dataInfo) {
    Open(PopupType::TransferNotice, "Social/popup_instantiate_layer_Transfer", {{"dataInfo", dataInfo}});
}

// Shares the type MiniProfile with the two in-game openers below. PopupManager closes and finds
// popups by type, so ClosePopup(PopupType::MiniProfile) names all three alike, whichever template
// was used.
void PopupOpeners::ShowMiniProfilePopup(int64_t userNo, const QString& userImage, int32_t st) {
    Open(PopupType::MiniProfile, "Profile/popup_instantiate_layer_UserMiniProfile",
         {{"userNo", userNo}, {"userImage", userImage}, {"st", st}});
}

// The club number goes in under clubnum, not the ClubNumber key of the club popups.
void PopupOpeners::ShowInGameProfilePopup(int64_t userNo, int64_t gcKey, int32_t clubNumber) {
    Open(PopupType::MiniProfile, "popup_instantiate_layer_InGameProfile",
         {{"userNo", userNo}, {"gckey", gcKey}, {"clubnum", clubNumber}});
}

// Takes the place of clubnum with two amounts, totalBuyIn and winLoss, both 64 bits wide and
// supplied by the caller. Nothing here checks that userNo is the player's own.
void PopupOpeners::ShowInGameMyProfilePopup(int64_t userNo, int64_t gcKey, int64_t totalBuyIn, int64_t winLoss) {
    Open(PopupType::MiniProfile, "popup_instantiate_layer_InGameMyProfile",
         {{"userNo", userNo}, {"gckey", gcKey}, {"totalBuyIn", totalBuyIn}, {"winLoss", winLoss}});
}

// The tag and report popups have types of their own, so they can be closed or found apart from the
// MiniProfile popup.
void PopupOpeners::ShowTagPopup(int64_t userNo) {
    Open(PopupType::InGameProfile_Tag, "Profile/popup_instantiate_layer_InGameProfile_Tag", {{"userNo", userNo}});
}

void PopupOpeners::ShowReportPopup(int64_t userNo, const QString& userNick) {
    Open(PopupType::InGameProfile_Report, "Profile/popup_instantiate_layer_InGameProfile_Report",
         {{"userNo", userNo}, {"userNick", userNick}});
}
