#pragma once

// The engine behind the lists of games to join (Lobby/TableListPage): it holds the choice of game, view and tab, keeps
// one subscription running for it, and hands the pushes to the current page. Lists are never polled.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/SignalNames.h"
#include "lobby/carousel/MainPageViewController.h"
#include "lobby/lists/ListFilterPanel.h"
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/Subscription.h"
#include "protocol/WireEnums.h"
#include "tournament/live/LiveEventItems.h"

#include <array>

class JQVariant;

class SubListViewController;

enum class ListKind { Tables, Stakes, SitAndGos, Tournaments };

class LobbyTableController : public Behaviour {
public:
    enum class E_VIEW_TYPE { TABLE, GROUP }; // stored on the device
    enum class E_MTT_TABTYPE { MTTTAB_ALL, MTTTAB_MY, MTTTAB_RESULT };

    // Opens on that game's page, with the stored view and the tab of all tournaments.
    void Initialize(E_GAME_TYPE gameType = E_GAME_TYPE::NLH);
    // Turns to that game's page at once.
    void SetSnapGameType(E_GAME_TYPE gameType);

    // Asks again for the window that the list was showing. Does nothing while the list is not in front.
    void StartUpdateList();
    void StopUpdateList();
    void ClosePreview();
    void ShowLeaderBoardButton();
    bool IsFilterOpen() const { return _filterPanel->IsActive(); }

    // For the pages.
    void SetGameType(E_GAME_TYPE gameType);
    ListKind KindOf(E_GAME_TYPE gameType) const;
    void OnRowShown(int recordIndex);
    static _e_si_no Get_Si_No(E_GAME_TYPE gameType);
    // The in-table list's engine, whose lists are shorter.
    virtual bool IsIngame() const { return false; }

    // The next ring push scrolls to the recommended stake.
    bool isRequestList = false;

protected:
    virtual bool IsInFront() const;
    virtual std::array<SignalName, 4> ListSignals() const;
    // How many more times a new game's list is asked for, beyond the one start of a list in front.
    virtual int RepeatedStarts() const { return 0; }

private:
    void Awake() override;
    void OnDisable() override { StopUpdateList(); }

    void OnChangedLocalize();
    void StartFromTop();
    void RequestRows(int first, int end);
    void slot_OnUpdateTableList(const JQVariant& bag);
    template <class Push, class Row>
    bool Merge(const Push& push, const std::vector<Row>& rows);
    SubListViewController* CurrentPage() const;

    void ShowControls();
    void ShowLiveEvent();
    void UpdateGold();
    void slot_OnUpdateGold(const JQVariant&) { UpdateGold(); }
    void OnViewChosen(int index);
    void OnTabChosen(int index);
    void OnClickFilter();
    void OnClickGameSelect();
    void OnClickGameSelectClose();
    void OnClickGame(E_GAME_TYPE gameType);
    void OnClickLeaderBoardBtn();

    UI_FIELD(MainPageViewController, _mainPageViewController);
    UI_FIELD(ListFilterPanel, _filterPanel);
    UI_FIELD(Button, _btnFilter);
    UI_FIELD(Button, _btnGameSelect);
    UI_FIELD(Node, _goGameSelectUI);
    UI_FIELD(Button, _buttonGameSelectClose);
    UI_FIELDS(Button, _buttonGame); // by game type
    UI_FIELD(Button, _goLeaderBoardBtn);
    UI_FIELD(ToggleGroup, _goListTypeToggle);
    UI_FIELD(ToggleGroup, _myMttToggle);
    UI_FIELD(Label, _textGold);
    UI_FIELD(LiveEventScroller, _scrLiveEvent);

    E_GAME_TYPE _curGameType = E_GAME_TYPE::Unknown;
    E_VIEW_TYPE _viewType = E_VIEW_TYPE::TABLE;
    E_MTT_TABTYPE _mttTabType = E_MTT_TABTYPE::MTTTAB_ALL;
    RowWindow _window{[this](int first, int end) { RequestRows(first, end); }, {.oneStepAtATime = true}};
    Subscription _subscription;
};
