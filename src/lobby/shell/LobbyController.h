#pragma once

// The lobby's root: three pages, the top bar, the side menu with its badges, and the popups that the server wants
// shown after a login. The rest of the client finds it through GameUIManager::GetLobbyUI. It is hidden, not destroyed,
// while a table is in front. To redraw its gold and jewels, emit stringSignalUpdateGold.

#include "boot/views/GameUIManager.h"
#include "engine/Widgets.h"
#include "lobby/home/LobbyMainController.h"
#include "lobby/lists/LobbyTableController.h"
#include "lobby/shell/LobbyMenu.h"
#include "protocol/lobby/LobbyRecords.h"

#include <deque>

enum class E_PAGE_TYPE { Unknown = -1, Page_TableList, Page_Home, Page_Club, MAX };

class LobbyController final : public LobbyView {
public:
    using E_PAGE_TYPE = ::E_PAGE_TYPE;

    LobbyMainController* GetLobbyMainController() const { return _mainController; }
    LobbyTableController* GetTableController() const { return _tableController; }
    E_PAGE_TYPE GetPageView() const { return _pageType; }
    bool IsShow() const { return IsActive(); }

    // Each restarts its page's lists, even when that page is already in front.
    void GotoTableList() { GotoPage(E_PAGE_TYPE::Page_TableList); }
    void GotoHome() { GotoPage(E_PAGE_TYPE::Page_Home); }
    void GotoClub() { GotoPage(E_PAGE_TYPE::Page_Club); }

    void StopPageUpdates() override;
    void RestartPageUpdates() override;

    void SetInboxAlram(int count) override;
    void RefreshMessageCount() override;

    // Replaces the queue and shows its first popup.
    void SetLobbyPopupList(const std::vector<_s_popuplist_info>& list);
    // Shows the next one; a queued popup calls this as it closes. After the last come the promotions, once a day.
    void CheckLobbyPopupList();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // It only looks for the back key.
    double StepsDue() const override { return OnlyOnEvents; }

    void GotoPage(E_PAGE_TYPE type);
    void OnPageChosen(int index);
    void SetPageView(E_PAGE_TYPE type);
    Routine FetchMessageCount();
    void ShowBadges();

    UI_FIELD(Pager, _scrLobbyMain);
    UI_FIELD(ToggleGroup, _navBar);
    UI_FIELD(LobbyMainController, _mainController);
    UI_FIELD(LobbyTableController, _tableController);
    UI_FIELD(LobbyMenu, _lobbyMenu);
    UI_FIELD(Button, _buttonMenu);
    UI_FIELD(Label, _textLobbyMenuAlarm);

    E_PAGE_TYPE _pageType = E_PAGE_TYPE::Unknown;
    int inboxAlramCount = 0;
    int messengerAlramCount = 0;
    std::deque<_s_popuplist_info> _popupList;
};
