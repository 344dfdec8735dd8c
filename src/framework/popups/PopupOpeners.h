/*
 * Turns typed parameters into the string-keyed bag that a popup reads when it is shown. The
 * compiler checks the caller's side only; a key is matched at run time, so renaming one means
 * changing both the opener and the popup. TimeSelectPopup, for example, reads "startTime",
 * "callback" and "type", and SystemMessagePopup reads "message" and "PlayTime". The openers return
 * nothing, so a caller learns of a result through the callback it passes, where there is one.
 */
#pragma once

// One opener for each lobby popup; PopupManager inherits them. An opener names the popup's template and puts its
// arguments into the bag under the keys that the popup reads. Texts are already translated.

#include "framework/JQVariant.h"
#include "framework/popups/PopupArguments.h"
#include "framework/popups/PopupType.h"
#include <vector>

// Declarations are enough here because the records are passed by reference, alone or in a vector.
// A caller that builds or reads one needs the full definition from elsewhere.
struct P_CONN_LockList;
struct P_Club_Profile_RES;
struct P_Club_Union_Info_RES;
struct P_Club_Union_Member_Detail_RES;
struct _s_club_agent_detail;
struct _s_club_list_info;
struct _s_club_member_sel;
struct _s_list_info;
struct _s_popuplist_info;
// Naming the underlying type lets these enums be passed by value without their enumerators. The
// type must match the one in the full definition, or a source that sees both does not compile.
enum class _e_bliend_up_speed : int32_t;
enum class _e_si_no : uint16_t;
enum class _e_state : uint8_t;

class PopupOpeners {
public:
    // Always a new box. An empty title or button text keeps the template's own.
    void ShowMessageBox(E_MESSAGEBOX_TYPE type, const OnCloseMessageBox& callback, const QString& message,
                        const QString& title = {}, const QString& confirmText = {}, const QString& cancelText = {});
    // A web page that the browser did not open: the box says so and gives its address to copy.
    void ShowPageNotOpenedBox(const QString& address);

    // Account, settings and system
    void ShowReconnectPopup(ReconnectPopupType type);
    // The callback receives the text as a QString. This short form has no way to pass a first
    // text, a content type or a condition; ShowInputDescriptionPopup takes all three.
    void ShowInputPopup(const QString& title, const QString& placeholder, const QString& buttonText,
                        const OnTextChosen& callback);
    // The conditions are bits and may be joined: Length | SpecialCharacter is 1 | 4 = 5, a value
    // with no enumerator of its own, so it has to be tested bit by bit. One conditionParam serves
    // the whole combination.
    void ShowInputDescriptionPopup(const QString& title, const QString& description, const QString& inputText,
                                   const QString& placeholder, const QString& buttonText, const OnTextChosen& callback,
                                   InputContentType contentType, InputEnableCondition enableCondition,
                                   int32_t conditionParam);
    void ShowForgotPasswordPopup();
    void ShowSignUpPopup();
    void ShowGuidePopup(GuidePopupType type, const QString& title, const QString& body);
    void ShowGameSettingPopup();
    void ShowGameSettingInGamePopup();
    // The category counts from 0 (Billing) and the type from 1 (Login), so a zero-initialised
    // ContactUsPopupType is none of its named values.
    void ShowContactUsPopup(ContactUsCategory category, ContactUsPopupType type, const QString& nickname,
                            int64_t userNumber);
    void ShowEmailPopup(EmailPopupType type, const QString& email);
    void ShowEmailVerificationPopup();
    void ShowBlockPopup(BlockPopupType type, int32_t days, const QString& releaseDate, bool showContactUs);
    void ShowCalendarPopup(const OnDateChosen& callback, const QDateTime& timeFrom, const QString& message);
    // The callback gets a local time with zero seconds, just before the popup closes, and is not
    // called when the player closes it without confirming. An invalid startTime makes the popup
    // refuse to show. SetTournamentStartTime accepts nothing before the minute of startTime,
    // EditTournamentStartTime nothing before the present minute, and None accepts any choice.
    void ShowTimeSelectPopup(const OnDateChosen& callback, const QDateTime& startTime, TimeSelectPopupType type);
    void ShowMaintenancePopup(const QString& start, const QString& end, const QString& message);
    void ShowForceUpdatePopup(int32_t type);
    // The time is in seconds and the popup adds one: 3 starts the close after 4 seconds. With 0 or
    // less there is no countdown, and the caller must see to it that the message is closed.
    void ShowSystemMessage(const QString& message, float playTime);
    void ShowTutorialPopup(TutorialType tutorialType, int32_t clubPage);

    // Clubs and unions
    void ShowClubCreatedPopup(int32_t clubNumber, const QString& name, const QString& id, const QString& national,
                              const QString& image1, const QString& image2);
    void ShowClubEditPopup(int32_t clubNumber, const QString& name, const QString& notice, const QString& national,
                           uint8_t applyJoinOnOff, int32_t nameChangeCount, const QString& image1,
                           const QString& image2, int32_t basicRakeback);
    void ShowClubMarkEditPopup(int32_t clubNumber, const QString& imageName);
    void ShowClubJoinPopup();
    // Six strings stand in a row, so two that are swapped still compile; keep to the order given
    // here.
    void ShowClubJoinApplyPopup(int32_t clubNumber, const QString& name, const QString& id, const QString& national,
                                const QString& image1, const QString& image2, const QString& userNickname);
    void ShowClubLobbyPopup(int32_t clubNumber, ClubMemberType role);
    // The counterpart of ShowClubLobbyPopup, and an exception among calls that otherwise open
    // something.
    void CloseClubLobbyPopup(int32_t clubNumber);
    void ShowClubDataPopup(int32_t clubNumber);
    void ShowClubDataDetailRingGamePopup(int32_t clubNumber, _e_si_no siNumber, int32_t number, int32_t tableNumber);
    void ShowClubDataDetailTourneyPopup(int32_t clubNumber, _e_si_no siNumber, int32_t number, int32_t tableNumber);
    void ShowClubMemberPopup(int32_t clubNumber, ClubMemberType role, int64_t userNumber, bool showProfile);
    void ShowClubRakebackForAdminPopup(int32_t clubNumber);
    void ShowClubRakebackForAgentPopup(int32_t clubNumber);
    void ShowClubRakebackRecordPopup(int32_t clubNumber, ClubRecordTitle title);
    void ShowClubTradeRecordPopup(int32_t clubNumber);
    void ShowClubExchangeChipPopup(int32_t clubNumber, int64_t currentJewel, int32_t exchangeRate);
    void ShowClubCounterPopup(int32_t clubNumber);
    // One popup serves both directions, chosen by `type`. It takes a list of members, while
    // ShowClubSendOutAndClaimBackToAgentPopup takes a single user number and a chip amount.
    void ShowClubSendOutAndClaimBackPopup(int32_t clubNumber, ClubChipTransfer type,
                                          const std::vector<_s_club_member_sel>& selectedMembers);
    void ShowClubClaimBackFailPopup(const QStringList& userList);
    // This opener and the next five take the same profile record, so the compiler cannot notice a
    // wrong choice among them. The caller has to pick by who is looking and whose profile it is.
    void ShowClubMemberProfileBasePopup(const P_Club_Profile_RES& info, bool editRakeback, bool editAgentRakeback);
    void ShowClubMemberProfileForMasterPopup(const P_Club_Profile_RES& info);
    void ShowClubAgentProfileForMasterPopup(const P_Club_Profile_RES& info);
    void ShowClubAgentProfileForManagerPopup(const P_Club_Profile_RES& info);
    void ShowClubAgentMyProfile(const P_Club_Profile_RES& info);
    void ShowClubDownlineMemberProfileForAdminPopup(const P_Club_Profile_RES& info);
    // The callback carries no value: it can tell the opener that something was done, but not the
    // new rakeback, which the opener has to obtain by itself. The four numbers before targetNumber
    // share one type, so their order matters.
    void ShowClubRakebackEditPopup(RakebackType rakebackType, int32_t clubNumber, int32_t rakeback, int32_t minRake,
                                   int32_t maxRake, int64_t targetNumber, const OnPopupDone& callback);
    void ShowClubAgentDetailPopup(int32_t clubNumber, int64_t userNumber, const _s_club_agent_detail& agentDetailInfo);
    void ShowClubManageAgentPopup(int32_t clubNumber, int64_t userNumber, int32_t agentRakebackPer);
    void ShowClubSendOutAndClaimBackToAgentPopup(int32_t clubNumber, int64_t userNumber, int64_t chips,
                                                 ClubChipTransfer type);
    void ShowClubHomeGameCreatePopup(ClubGameCreateType createType, int32_t clubNumber);
    void ShowClubBlindStructurePopup(_e_bliend_up_speed blindType, _e_si_no siNumber);
    // Here blindUp is a plain int32_t, while ShowClubBlindStructurePopup takes _e_bliend_up_speed.
    // That is an enum class, so passing its value here needs an explicit cast.
    void ShowClubTournamentEditPopup(int32_t clubNumber, int32_t tourNumber, int64_t buyin, int32_t blindUp,
                                     int32_t startChips, int32_t lateReg, const QDateTime& startTime);
    void ShowClubAuthorizedBuyinListPopup(int32_t tableNumber, int32_t tourNumber, bool authorizedBuyin);
    void ShowClubDetailPopup(int32_t clubNumber, ClubMemberType memberType);
    void ShowClubSendNotificationPopup(int32_t clubNumber);
    void ShowClubNotificationListPopup(int32_t clubNumber);
    // The callback has no arguments, so an opener that must know which notification it concerns
    // has to capture the number.
    void ShowClubNotificationPopup(int32_t clubNumber, int32_t notificationNumber, const QString& from,
                                   const QString& title, const QString& body, bool isDeletable,
                                   const OnPopupDone& callback);
    // The range is passed twice, as times and as text to display. Nothing in the signature ties
    // the two together, so the caller must derive both from the same dates.
    void ShowClubDataExportPopup(ClubDataExportType type, int32_t clubNumber, const QDateTime& from,
                                 const QDateTime& to, const QString& displayFrom, const QString& displayTo);
    void ShowUnionMenuPopup(int32_t clubNumber, const P_Club_Union_Info_RES& info);
    void ShowUnionPolicyNoticePopup(int32_t clubNumber, UnionAction type);
    void ShowUnionCreateJoinPopup(int32_t clubNumber, UnionAction type);
    void ShowUnionMembersPopup(int32_t clubNumber, UnionMembersPopupType type);
    void ShowUnionClubDetailPopup(int32_t clubNumber, const P_Club_Union_Member_Detail_RES& info);
    void ShowUnionDataPopup(int32_t clubNumber);
    void ShowClubGameFilterPopup(int32_t clubNumber, int32_t unionNumber);

    // Tournaments and the rake race
    // The opener's record is shown from a copy; `onState` writes each state that the details bring into the opener's
    // own record, where its row sees the change.
    using OnTournamentState = std::function<void(_e_state)>;
    // Without onState the function is empty, and calling an empty std::function throws, so it must
    // be tested first. One that writes into the opener's record must not outlive that record: the
    // popup may still hold it after the opener has gone.
    void ShowMTTInformationPopup(const _s_list_info& tourInfo, TournamentInformationPanel panel,
                                 OnTournamentState onState = {});
    // The club form is told apart by its leading club number and its own record type; the panel
    // and the state callback work as in the form above.
    void ShowMTTInformationPopup(int32_t clubNo, const _s_club_list_info& clubInfo, TournamentInformationPanel panel,
                                 OnTournamentState onState = {});
    void ShowSNGInformationPopup(const _s_list_info& tourData);
    void ShowSNGInformationPopup(const _s_club_list_info& clubTourData);
    void ShowTournamentTicketBoxPopup();
    void ShowTournamentSchedulePopup();
    void ShowTournamentFilterPopup();
    void ShowTournamentRecordPopup();
    // Three forms share the name and the leading panelType. This one has only a number, name and
    // time and cannot state a re-entry; the other two take a record and require isReEntry. The
    // club form takes the name and time beside its record.
    void ShowTournamentConfirmPopup(int32_t panelType, int32_t tourNo, const QString& tourName, int32_t tourTime);
    void ShowTournamentConfirmPopup(int32_t panelType, const _s_list_info& tourData, bool isReEntry);
    void ShowTournamentConfirmPopup(int32_t panelType, int32_t clubNumber, const _s_club_list_info& clubTourData,
                                    const QString& tourName, int32_t tourTime, bool isReEntry);
    void ShowTournamentPayOutPopup(int32_t panelType);
    void ShowTournamentLiveEventPopup();
    void ShowTournamentLeaderBoardPopup(int32_t tlbNo);
    void ShowRakeRacePopup(int32_t smallBlind);
    // The name comes first here and panelType second, the reverse of ShowTournamentConfirmPopup.
    void ShowTournamentEnterPopup(const QString& tourName, int32_t panelType);

    // Lobby, players and profile
    void ShowSubMenuPopup();
    void ShowUserListPopup();
    void ShowCheatPopup(int64_t gcKey);
    void ShowInboxPopup();
    void ShowIngameTableListPopup(int32_t index, int32_t gameType);
    // Carries the same message fields as ShowClubNotificationPopup but no callback, so the opener
    // is not told through this call when the message is deleted.
    void ShowInboxShowMessagePopup(int32_t notificationNumber, const QString& from, const QString& title,
                                   const QString& body, bool isDeletable);
    void ShowUserMessagePopup();
    void ShowUserMessageDetailPopup(int64_t userNo, int32_t label);
    void ShowTransferPopup(int64_t userNo, const QString& userNick, const QString& userImage);
    void ShowMenuTransferPopup();
    void ShowTransferRecordPopup(int64_t userNo);
    void ShowLobbyProfilePopup();
    void ShowProfileChangeImagePopup();
    // The same popup serves a profile and a club, told apart by `type`; the choice comes back to
    // the opener as a QString.
    void ShowProfileChangeFlagPopup(ChangeFlagPopupType type, const QString& nationalCode,
                                    const OnTextChosen& callback);
    void ShowProfileChangeNickPopup(const QString& userNickname);
    void ShowProfileExplanationPopup();
    void ShowLockListPopup(const std::vector<P_CONN_LockList>& lockList);
    void ShowTransferNoticePopup(const _s_popuplist_info& dataInfo);
    void ShowMiniProfilePopup(int64_t userNo, const QString& userImage, int32_t st);
    // Both userNo and gcKey are int64_t, so swapping them compiles. The same holds for all four
    // numbers of ShowInGameMyProfilePopup.
    void ShowInGameProfilePopup(int64_t userNo, int64_t gcKey, int32_t clubNumber);
    void ShowInGameMyProfilePopup(int64_t userNo, int64_t gcKey, int64_t totalBuyIn, int64_t winLoss);
    void ShowTagPopup(int64_t userNo);
    void ShowReportPopup(int64_t userNo, const QString& userNick);

    // Shop and rewards
    void ShowLobbyShopPopup(LobbyShopTab type);
    void ShowIngameShopPopup();
    void ShowPurchasePopup(int32_t popupType);
    void ShowDiaSuccessPurchasePopup(int32_t popupType, const QString& productId, int32_t diaCount);
    // Of the amounts, gold alone is 64 bits wide and may pass 2,147,483,647; diamond may not.
    void ShowAskGoldPurchasePopup(int32_t popupType, int32_t itemNum, int32_t diamond, int64_t gold);
    void ShowAskRPPurchasePopup(int32_t popupType, int32_t itemNum, int32_t rp, const QString& itemName,
                                const QString& description, int32_t currency, int32_t quantity);
    // No screen opens these two.
    void ShowAskTicketPurchasePopup(int32_t popupType, int32_t itemNum, int32_t rp, const QString& itemName,
                                    int32_t quantity);
    void ShowMiniGamePopup();
    void ShowPurchaseHistoryPopup();
    void ShowDailyBonusPopup(int32_t dayCount);
    void ShowDailyBonusResultPopup(int32_t currency, int32_t amount);

protected:
    // Protected and not virtual: a derived object cannot be deleted through a PopupOpeners pointer
    // by outside code, so the class needs no virtual destructor.
    ~PopupOpeners() = default;

private:
    // `path` is the template's, below ui/Popup/.
    static void Open(PopupType type, const char* path, JQVariant bag = {});
};
