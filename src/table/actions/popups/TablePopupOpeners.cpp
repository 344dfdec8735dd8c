/*
 * Turns each typed Show call into a kind and a bag of named values and passes both to Open. Open
 * looks the kind up in one table, closes what must make way, adds the template's path and calls
 * OpenPopup. The keys of a bag are its contract with the popup that reads it, so a key or the type
 * of its value can change only together with that reader. ShowBuyinPopup checks the table and any
 * open buy-in first, and ShowClubSendOutAndClaimBackPopup goes past Open altogether.
 */
#include "framework/PopupManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"

namespace {

// What is closed to make room for a popup.
enum class Closes { Nothing, OwnKind, All };

// One row of the lookup. The path is relative to "Popup/", which CreatePopup puts in front:
// "Club/x" is loaded as "Popup/Club/x".
struct Kind {
    PopupType type;
    const char* path;
    // A row that leaves this out closes nothing, so a call for a kind that is already open has no
    // effect and its bag is dropped.
    Closes closes = Closes::Nothing;
};

using enum PopupType;

// A kind passed to Open needs a row here. The search takes the first match, so a second row for
// the same kind would never be read; apart from that the order has no meaning.
constexpr Kind kKinds[] = {
    {NoticeMessage, "popup_instantiate_layer_NoticeMessage"},
    {TableNotice, "popup_instantiate_layer_TableNotice", Closes::OwnKind},
    {TableMessageBox, "popup_instantiate_layer_TableMessageBox"},
    {TableMenu, "popup_instantiate_TableMenuPopup"},
    {TableMenuWithTimer, "Club/popup_instantiate_layer_TableMenuWithTimerPopup"},
    {Community, "popup_instantiate_layer_Community"},
    {HandHistory, "popup_instantiate_fullscreen_HandHistory"},
    {BuyIn, "popup_instantiate_fullscreen_BuyInPopup"},
    {RunItMultiTime, "popup_instantiate_layer_RunItMultiTime"},
    {AllinInsurance, "popup_instantiate_layer_AllinInsurance"},

    {SitAndGoInfoInGame, "Tournament/popup_instantiate_layer_SitAndGoInfoInGame"},
    {TournamentInfoInGame, "Tournament/popup_instantiate_fullscreen_TournamentInfoInGame"},
    {Tournament_ConfirmInGame, "Tournament/popup_instantiate_layer_TournamentConfirmInGamePopup"},
    {TournamentAddOn, "Tournament/popup_instantiate_fullscreen_TournamentAddOn"},
    {TournamentRebuy, "Tournament/popup_instantiate_fullscreen_TournamentRebuy"},
    {TournamentStartNotice, "Tournament/popup_instantiate_fullscreen_TournamentStartNotice"},
    {TournamentStandby, "Tournament/popup_instantiate_fullscreen_TournamentStandbyNotice"},
    {TournamentFinish, "Tournament/popup_instantiate_fullscreen_TournamentFinishPopup"},
    {TournamentHandForHand, "Tournament/popup_instantiate_fullscreen_TournamentHandForHand", Closes::All},
    {TournamentBreakTime, "Tournament/popup_instantiate_fullscreen_TournamentBreakTime", Closes::All},
    {TournamentPrize, "Tournament/popup_instantiate_fullscreen_TournamentPrize", Closes::All},

    {ClubHomeGameStart, "Club/popup_instantiate_layer_ClubHomeGameStart"},
    {ClubHomeGameExtendDuration, "Club/popup_instantiate_fullscreen_Club_ExtendTableDuration"},
    {ClubHomeGameHostSetting, "Club/popup_instantiate_fullscreen_Club_HostSetting"},
    {ClubHomeGameTime, "Club/popup_instantiate_layer_ClubHomeGameTime"},
    {ClubHomeGameRatholing, "Club/popup_instantiate_layer_ClubRatholing"},
    {ClubHomeGameCallTime, "Club/popup_instantiate_layer_ClubCallTime"},
    {ClubHomeGameResult, "Club/popup_instantiate_fullscreen_Club_Result"},
    {ClubAuthorizedBuyinList, "Club/popup_instantiate_layer_Club_AuthorizedtoBuyin"},
};

} // namespace

void TablePopupController::Open(PopupType type, JQVariant bag) {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
    // A new opener must come with its row in kKinds, because the pointer is dereferenced right
    // after this check.
    Q_ASSERT(kind != std::end(kKinds));
    // Closing has to come before opening, since OpenPopup refuses a kind that is still listed.
    // What the old popup does on closing, callbacks included, therefore happens before the new one
    // exists.
    if (kind->closes == Closes::OwnKind)
        ClosePopup(type);
    if (kind->closes == Closes::All)
        CloseAllPopup();
    // CreatePopup reads the path back under this same key. The openers leave it out of their own
    // bags.
    bag.Append("Object_path", kind->path);
    // The answer is dropped, so a Show method cannot tell its caller whether the popup appeared. A
    // failed creation is logged by OpenPopup, but a kind that was already open is refused
    // silently.
    OpenPopup(type, std::move(bag));
}

// A second message does not replace the first: while one is open, the new text is dropped. A
// caller that must get its text through closes NoticeMessage first, as the handler of
// P_RIT_CONFIRM_INFO does.
void TablePopupController::ShowNoticeMessage(const QString& message, double playTime, NoticeMessageType type) {
    Open(NoticeMessage, {{"Type", type}, {"PlayTime", playTime}, {"message", message}});
}

void TablePopupController::ShowTableNoticePopup(int64_t gcKey, const QString& message, double playTime,
                                                E_NOTICE_TYPE type, OnPopupClose onPopupClose) {
    // The callback key is in the bag even when the caller gave no callback; it then carries an
    // empty function.
    Open(TableNotice, {{"gcKey", gcKey},
                       {"Type", type},
                       {"PlayTime", playTime},
                       {"message", message},
                       {"callback", std::move(onPopupClose)}});
}

void TablePopupController::ShowMessageBox(E_MESSAGEBOX_TYPE type, OnCloseTableMessageBox callback,
                                          const QString& message, int64_t gcKey) {
    // While a box is open, a second one is refused and its callback goes with the bag, so that
    // callback never gets an answer. A caller must not wait for one unconditionally.
    Open(TableMessageBox, {{"gcKey", gcKey}, {"Type", type}, {"message", message}, {"callback", std::move(callback)}});
}

void TablePopupController::ShowTableMenuPopup(int64_t gcKey) {
    // The back key comes here too when no popup is open. This menu and the one with a timer are
    // separate kinds, so neither blocks the other in OpenPopup.
    Open(TableMenu, {{"gcKey", gcKey}});
}

void TablePopupController::ShowTableMenuWithTimerPopup(int64_t gcKey) {
    // OnAOSBack picks this menu for a club home ring game.
    Open(TableMenuWithTimer, {{"gcKey", gcKey}});
}

void TablePopupController::ShowCommunityPopup(int64_t gcKey) {
    Open(Community, {{"gcKey", gcKey}});
}

void TablePopupController::ShowHandHistoryPopup(int64_t gcKey) {
    Open(HandHistory, {{"gcKey", gcKey}});
}

// All four BuyInPopupType values share the one kind BuyIn, so normally the first popup stays and a
// later request is dropped. The single exception is an open AddChips when a BuyIn is asked for. An
// open Rebuy or RemoveChips does not give way, and an AddChips request never displaces anything.
void TablePopupController::ShowBuyinPopup(int64_t gcKey, BuyInPopupType type, int32_t clubNumber, int64_t userChips,
                                          uint16_t timeCount, int32_t ratholingTime) {
    // The bag gets the weak pointer, so an open popup does not by itself keep the table's record
    // alive.
    const std::weak_ptr<TableInfo> table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    if (table.expired())
        return;
    // The server's prompt, which has other limits and costs the seat if unanswered, takes the place of a top-up.
    if (TablePopup* open = GetPopup(BuyIn);
        open && type == BuyInPopupType::BuyIn && open->GetParam().Get("Type", type) == BuyInPopupType::AddChips)
        open->ClosePopup();
    // The balance is worked out at this moment from the club number. The bag is not updated later,
    // so it holds the balance as it was on opening.
    Open(BuyIn, {{"TableInfo", table},
                 {"Type", type},
                 {"ClubNumber", clubNumber},
                 {"AvaliableBalance", TableCommonFuction::GetAvailableBalance(clubNumber)},
                 {"UserChips", userChips},
                 {"TimeCount", timeCount},
                 {"ratholingTimeCount", ratholingTime}});
}

void TablePopupController::ShowRunItMultiPopup(int64_t gcKey, int proposeSeatIdx, int proposePercent10K,
                                               int confirmSeatIdx, int confirmPercent10K, uint16_t time, _e_rit ritTy,
                                               E_PANEL_TYPE type, int jewelForAddTime, int addTime) {
    // The proposing and the confirming panel are one kind, told apart by panel_type, so they
    // cannot both be open. A proposal comes with ritType none, and a confirmation with 0 for both
    // jewel values.
    Open(RunItMultiTime, {{"gcKey", gcKey},
                          {"panel_type", type},
                          {"proposeSeatIdx", proposeSeatIdx},
                          {"proposePercent10K", proposePercent10K},
                          {"confirmSeatIdx", confirmSeatIdx},
                          {"confirmPercent10K", confirmPercent10K},
                          {"ritType", ritTy},
                          {"time", time},
                          {"jewelcount", jewelForAddTime},
                          {"jeweladdTime", addTime}});
}

void TablePopupController::ShowAllinInsurancePopup(int64_t gcKey, const P_AII_Propose_CMD& info) {
    Open(AllinInsurance, {{"gcKey", gcKey}, {"info", info}});
}

void TablePopupController::ShowSitAndGoInfoInGamePopup(int64_t gcKey, int32_t tournamentIndex, uint32_t tableNo) {
    // The table number goes along here, whereas ShowTournamentInfoInGamePopup passes the
    // tournament's index alone.
    Open(SitAndGoInfoInGame, {{"gcKey", gcKey}, {"TournamentIndex", tournamentIndex}, {"TableNo", tableNo}});
}

void TablePopupController::ShowTournamentInfoInGamePopup(int64_t gcKey, int32_t tournamentIndex) {
    Open(TournamentInfoInGame, {{"gcKey", gcKey}, {"TournamentIndex", tournamentIndex}});
}

void TablePopupController::ShowTournamentConfirmInGamePopup(int64_t gcKey, int64_t buyin, int64_t fee,
                                                            int64_t startChips, bool doubleBuyin, bool isReEntry,
                                                            int curReEntryCount, int maxReEntryCount, bool isBubble) {
    // The amounts go in as they came: buyin and fee are not added up, and doubleBuyin is not
    // applied to either of them here.
    Open(Tournament_ConfirmInGame, {{"gcKey", gcKey},
                                    {"buyin", buyin},
                                    {"fee", fee},
                                    {"startChips", startChips},
                                    {"doubleBuyin", doubleBuyin},
                                    {"isReEntry", isReEntry},
                                    {"curReEntryCount", curReEntryCount},
                                    {"maxReEntryCount", maxReEntryCount},
                                    {"isBubble", isBubble}});
}

void TablePopupController::ShowTournamentAddOnPopup(int64_t gcKey, const P_TGM_AddonCheck_RES& addonInfo) {
    Open(TournamentAddOn, {{"gcKey", gcKey}, {"addon_info", addonInfo}});
}

void TablePopupController::ShowTournamentRebuyPopup(int64_t gcKey, const P_TGM_Rebuy_CMD& rebuyInfo) {
    // CloseForBackground spares this kind when no buy-in is open.
    Open(TournamentRebuy, {{"gcKey", gcKey}, {"rebuy_info", rebuyInfo}});
}

void TablePopupController::ShowTournamentStartNoticePopup(int64_t gcKey, int remainTime) {
    // A repeated call does not correct the time of a notice that is already open, since this kind
    // closes nothing.
    Open(TournamentStartNotice, {{"gcKey", gcKey}, {"RemainTime", remainTime}});
}

void TablePopupController::ShowTournamentStandByPopup(int64_t gcKey, int userCount, int maxUserCount) {
    // The underscore at the end of "MaxUserCount_" is part of the key. New counts do not reach a
    // popup that is open through this method; its kind must be closed first.
    Open(TournamentStandby, {{"gcKey", gcKey}, {"UserCount", userCount}, {"MaxUserCount_", maxUserCount}});
}

void TablePopupController::ShowTournamentFinishPopup(int64_t gcKey, const P_TGM_Reward_NOTI& info) {
    // The key is "Rewardinfo" here but "RewardInfo" for the prize popup. They belong to two
    // different popups, so either may change only with its own reader.
    Open(TournamentFinish, {{"gcKey", gcKey}, {"Rewardinfo", info}});
}

void TablePopupController::ShowTournamentHandForHandPopup(int64_t gcKey) {
    // The row says Closes::All, and CloseAllPopup then runs without an exception, so an open popup
    // of this same kind closes as well and is replaced.
    Open(TournamentHandForHand, {{"gcKey", gcKey}});
}

void TablePopupController::ShowTournamentBreakTimePopup(int64_t gcKey, double startTime, int remainTime) {
    // Start and remaining time travel separately; no end time is computed from them here.
    Open(TournamentBreakTime, {{"gcKey", gcKey}, {"StartTime", startTime}, {"RemainTime", remainTime}});
}

void TablePopupController::ShowTournamentPrizePopup(int64_t gcKey, int64_t userNumber, const P_TGM_Reward_NOTI& info) {
    // An open finish popup is closed by this one, though both carry the same kind of reward
    // message. The reverse does not hold: the finish popup closes nothing.
    Open(TournamentPrize, {{"gcKey", gcKey}, {"UserNumber", userNumber}, {"RewardInfo", info}});
}

void TablePopupController::ShowClubHomeGameStartPopup(ClubHomeGameStartType type, int64_t gcKey) {
    // The key "PopupType" carries the ClubHomeGameStartType, not the kind that SetPopupType gives
    // the popup.
    Open(ClubHomeGameStart, {{"gcKey", gcKey}, {"PopupType", type}});
}

void TablePopupController::ShowClubHomeGameExtendDurationPopup(int64_t gcKey, int32_t clubNumber) {
    Open(ClubHomeGameExtendDuration, {{"gcKey", gcKey}, {"ClubNumber", clubNumber}});
}

void TablePopupController::ShowClubHomeGameHostSettingPopup(int64_t gcKey, int32_t clubNumber, bool isTournament) {
    Open(ClubHomeGameHostSetting, {{"gcKey", gcKey}, {"ClubNumber", clubNumber}, {"IsTournament", isTournament}});
}

void TablePopupController::ShowClubHomeGameTimePopup(int64_t gcKey, double playTime) {
    Open(ClubHomeGameTime, {{"gcKey", gcKey}, {"PlayTime", playTime}});
}

void TablePopupController::ShowClubHomeGameRatholingPopup(int64_t gcKey, int32_t ratholingTime) {
    Open(ClubHomeGameRatholing, {{"gcKey", gcKey}, {"RatholingTime", ratholingTime}});
}

void TablePopupController::ShowClubHomeGameCallTimePopup(int64_t gcKey, int32_t callTime) {
    Open(ClubHomeGameCallTime, {{"gcKey", gcKey}, {"CallTime", callTime}});
}

void TablePopupController::ShowClubHomeGameResultPopup(
    int64_t gcKey, const std::vector<P_Club_Game_Result_INFO::PlayerResult>& results, int64_t allInInsuranceProfit) {
    // The results are passed on whole and untested, so the popup must cope with an empty list.
    Open(ClubHomeGameResult, {{"gcKey", gcKey}, {"Result", results}, {"AllInInsuranceProfit", allInInsuranceProfit}});
}

void TablePopupController::ShowClubAuthorizedBuyinListPopup(int64_t gcKey, int32_t tournamentIndex,
                                                            uint32_t tableNumber) {
    // The parameter is called tableNumber, but its key is "TableNo", as in the Sit and Go popup's
    // bag.
    Open(ClubAuthorizedBuyinList, {{"gcKey", gcKey}, {"TournamentIndex", tournamentIndex}, {"TableNo", tableNumber}});
}

void TablePopupController::ShowClubSendOutAndClaimBackPopup(int32_t clubNumber, ClubChipTransfer type) {
    // PopupManager owns this popup, so it never enters _listPopupInstance: IsShowPopup,
    // CloseAllPopup and OnAOSBack of this class do not see it. It has no row in kKinds either,
    // which is why the path is written out here.
    PopupManager::Instance().OpenPopup(ClubInGameSendOutAndClaimBack,
                                       {{"Object_path", "Club/popup_instantiate_fullscreen_Club_SendOutClaimBack"},
                                        {"ClubNumber", clubNumber},
                                        {"Type", type}});
}
