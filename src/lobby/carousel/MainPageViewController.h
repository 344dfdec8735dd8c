#pragma once

// The five game-type pages side by side, without ends, below a strip of tabs that keeps the current one in its middle.
// Swiping either moves both; a tap on a tab fades across to its page. The template is Lobby/GamePages.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/GameType.h"

// One page: the root behaviour of Lobby/item_MainPageView. Pages are recycled from one game type to another.
class itemMainPageView : public Behaviour {
public:
    // The page comes into view for this game type, with no rows yet.
    virtual void UpdatePageInfos(E_GAME_TYPE gameType) = 0;
    // It has become the current page, and starts its list.
    virtual void UpdateListInfo() = 0;
};

class MainPageViewController final : public Behaviour {
public:
    struct Events {
        // Another page is about to become the current one.
        std::function<void()> pageLeft = [] {};
        // Any tab, the current one too.
        std::function<void()> tabTapped = [] {};
        // The player has started to drag the pages.
        std::function<void()> pagesDragged = [] {};
    };

    // Shows that game type's page afresh and makes it current. The events must stay valid as long as the carousel.
    void init(E_GAME_TYPE gameType, Events events);
    // Moves there at once. Nothing happens when that page is the current one.
    void JumpToGameType(E_GAME_TYPE gameType);
    // Null before init.
    itemMainPageView* GetCurPageView() const { return _curPageView; }

private:
    void Awake() override;

    Node FillPage(int index);
    Node FillTab(int index);
    void OnPageChanged(int index);
    void OnTabChanged(int index);
    void ShowTappedPage();
    void OnClickNavigationItem(int index);
    void MakeCurrent(int index);
    void MoveAtOnce(int index);
    void EndTabFade();
    void OnBeginDrag(const SnapList& other);
    void BlockAWhile();

    UI_FIELD(SnapList, navigationList);
    UI_FIELD(SnapList, _pageList);

    Events _events;
    Weak<itemMainPageView> _curPageView;
    bool _isBuilding = false;
    bool _isClickNavi = false; // the strip is on its way to a tapped tab
    int _tappedTab = 0;
    RoutineHandle _unblock;
};
