#pragma once

#include "protocol/TableEnums.h"
#include "protocol/table/PlayMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupArguments.h"

#include <vector>

struct P_AII_Propose_CMD;
struct P_TGM_AddonCheck_RES;
struct P_TGM_Rebuy_CMD;
struct P_TGM_Reward_NOTI;

// The host of one table's popups (GameTable::GetTablePopupController). It keeps at most one popup of a kind, and
// opening a kind that is open does nothing: to replace a popup, close its kind first.
//
// TablePopupOpeners.cpp has each kind's template and the keys of its bag. Until a template exists, its opener only
// writes a log line.
class TablePopupController final : public Behaviour {
public:
    TablePopup* GetPopup(PopupType type) const;
    template <class T>
    T* GetPopup(PopupType type) const {
        return dynamic_cast<T*>(GetPopup(type));
    }
    bool IsShowPopup(PopupType type) const { return GetPopup(type) != nullptr; }
    bool IsShowInstantiatePopup() const { return GetLastInstantiatePopup() != nullptr; }
    TablePopup* GetLastInstantiatePopup() const;

    // The bag's "Object_path" names the template, below ui/Popup.
    bool OpenPopup(PopupType type, JQVariant bag);
    // False when that kind is not open.
    bool ClosePopup(PopupType type);
    // For TablePopup: unregisters and destroys it, without asking it.
    bool ClosePopup(TablePopup* item);
    void CloseAllPopup(PopupType exception = PopupType::Unknown);
    // The app goes to the background: keeps a buy-in, or else a rebuy.
    void CloseForBackground();
    // True inside that call. The table is sent anew on return, so a closing popup must then start nothing.
    bool IsClosingForBackground() const { return _isClosingForBackground; }

    // Closes the newest popup, unless that ignores the key. With none open it opens the menu, and answers false.
    bool OnAOSBack(int64_t gcKey, bool isClubHomeRingGame);

    // A play time of 0 keeps the message until it is closed.
    void ShowNoticeMessage(const QString& message, double playTime, NoticeMessageType type);
    // Replaces the notice that is open.
    void ShowTableNoticePopup(int64_t gcKey, const QString& message, double playTime, E_NOTICE_TYPE type,
                              OnPopupClose onPopupClose = {});
    // OK or YESNO.
    void ShowMessageBox(E_MESSAGEBOX_TYPE type, OnCloseTableMessageBox callback, const QString& message, int64_t gcKey);

    void ShowTableMenuPopup(int64_t gcKey);
    void ShowTableMenuWithTimerPopup(int64_t gcKey);
    void ShowCommunityPopup(int64_t gcKey);
    void ShowHandHistoryPopup(int64_t gcKey);
    void ShowBuyinPopup(int64_t gcKey, BuyInPopupType type, int32_t clubNumber, int64_t userChips, uint16_t timeCount,
                        int32_t ratholingTime);
    void ShowRunItMultiPopup(int64_t gcKey, int proposeSeatIdx, int proposePercent10K, int confirmSeatIdx,
                             int confirmPercent10K, uint16_t time, _e_rit ritTy, E_PANEL_TYPE type, int jewelForAddTime,
                             int addTime);
    void ShowAllinInsurancePopup(int64_t gcKey, const P_AII_Propose_CMD& info);

    void ShowSitAndGoInfoInGamePopup(int64_t gcKey, int32_t tournamentIndex, uint32_t tableNo);
    void ShowTournamentInfoInGamePopup(int64_t gcKey, int32_t tournamentIndex);
    void ShowTournamentConfirmInGamePopup(int64_t gcKey, int64_t buyin, int64_t fee, int64_t startChips,
                                          bool doubleBuyin, bool isReEntry, int curReEntryCount, int maxReEntryCount,
                                          bool isBubble);
    void ShowTournamentAddOnPopup(int64_t gcKey, const P_TGM_AddonCheck_RES& addonInfo);
    void ShowTournamentRebuyPopup(int64_t gcKey, const P_TGM_Rebuy_CMD& rebuyInfo);
    void ShowTournamentStartNoticePopup(int64_t gcKey, int remainTime);
    void ShowTournamentStandByPopup(int64_t gcKey, int userCount, int maxUserCount);
    void ShowTournamentFinishPopup(int64_t gcKey, const P_TGM_Reward_NOTI& info);
    // These three close every other popup first.
    void ShowTournamentHandForHandPopup(int64_t gcKey);
    void ShowTournamentBreakTimePopup(int64_t gcKey, double startTime, int remainTime);
    void ShowTournamentPrizePopup(int64_t gcKey, int64_t userNumber, const P_TGM_Reward_NOTI& info);

    void ShowClubHomeGameStartPopup(ClubHomeGameStartType type, int64_t gcKey);
    void ShowClubHomeGameExtendDurationPopup(int64_t gcKey, int32_t clubNumber);
    void ShowClubHomeGameHostSettingPopup(int64_t gcKey, int32_t clubNumber, bool isTournament);
    void ShowClubHomeGameTimePopup(int64_t gcKey, double playTime);
    void ShowClubHomeGameRatholingPopup(int64_t gcKey, int32_t ratholingTime);
    void ShowClubHomeGameCallTimePopup(int64_t gcKey, int32_t callTime);
    void ShowClubHomeGameResultPopup(int64_t gcKey, const std::vector<P_Club_Game_Result_INFO::PlayerResult>& results,
                                     int64_t allInInsuranceProfit);
    void ShowClubAuthorizedBuyinListPopup(int64_t gcKey, int32_t tournamentIndex, uint32_t tableNumber);
    // This one is an app-wide popup.
    void ShowClubSendOutAndClaimBackPopup(int32_t clubNumber, ClubChipTransfer type);

private:
    bool CreatePopup(PopupType type, JQVariant bag);
    // Adds the kind's template to the bag.
    void Open(PopupType type, JQVariant bag);

    UI_FIELD(Node, _goParent);

    std::vector<Weak<TablePopup>> _listPopupInstance; // oldest first
    bool _isClosingForBackground = false;
};
