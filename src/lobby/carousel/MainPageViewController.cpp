#include "lobby/carousel/MainPageViewController.h"

#include "engine/Tween.h"
#include "lobby/carousel/EndlessCarousel.h"

REGISTER_BEHAVIOUR(MainPageViewController);

namespace {

constexpr int PAGE_COUNT = static_cast<int>(E_GAME_TYPE::MAX);
constexpr double kFadeOutSeconds = 0.2;
constexpr double kFadeInSeconds = 0.5;
constexpr double kBlockSeconds = 0.5;

struct PageName {
    const char* name;
    const char* term;
};

constexpr PageName kPageNames[PAGE_COUNT] = {
    {"NLH", "lobby_holdem"}, {"PLO", "lobby_omaha"}, {"OFC", "common_ofc"},
    {"SNG", "common_sng"},   {"MTT", "common_mtt"},
};

} // namespace

// Tabs and pages share their indexes: index k shows game type k modulo five in both lists.
void MainPageViewController::Awake() {
    _pageList.OnChanged(this, &MainPageViewController::OnPageChanged);
    _pageList.OnBeginDrag(this, [this] {
        OnBeginDrag(navigationList);
        _events.pagesDragged();
    });
    _pageList.OnEndDrag(this, [this] {
        navigationList.SnapTo(_pageList.Target());
        BlockAWhile();
    });

    navigationList.OnChanged(this, &MainPageViewController::OnTabChanged);
    navigationList.OnBeginDrag(this, [this] { OnBeginDrag(_pageList); });
    navigationList.OnEndDrag(this, [this] {
        _pageList.SnapTo(navigationList.Target());
        BlockAWhile();
    });
}

// The list being dragged keeps its input, or the drag would end at once.
void MainPageViewController::OnBeginDrag(const SnapList& other) {
    EndTabFade();
    _unblock.Stop();
    other.SetInteractable(false);
}

// Neither list takes input from a drag or a tab's tap until a moment after the carousel has come to rest.
void MainPageViewController::BlockAWhile() {
    _pageList.SetInteractable(false);
    navigationList.SetInteractable(false);
    _unblock.Stop();
    _unblock = After(kBlockSeconds, [this] {
        _pageList.SetInteractable(true);
        navigationList.SetInteractable(true);
    });
}

void MainPageViewController::init(E_GAME_TYPE gameType, Events events) {
    _events = std::move(events);
    const int index = std::max(0, static_cast<int>(gameType));

    _isBuilding = true;
    MoveAtOnce(index);
    _pageList.OnFillRow(this, &MainPageViewController::FillPage);
    navigationList.OnFillRow(this, &MainPageViewController::FillTab);
    _isBuilding = false;
    MakeCurrent(index);
}

// The pages' index is the game type's, not that game's page in the turn of the carousel on show: after a full turn the
// carousel moves back, and the page on show starts its list afresh.
void MainPageViewController::JumpToGameType(E_GAME_TYPE gameType) {
    MoveAtOnce(static_cast<int>(gameType));
}

void MainPageViewController::MoveAtOnce(int index) {
    EndTabFade();
    navigationList.JumpTo(index);
    _pageList.JumpTo(index);
}

Node MainPageViewController::FillPage(int index) {
    const int position = WrapIndex(index, PAGE_COUNT);
    const Node page = _pageList.NewRow("Lobby/item_MainPageView");
    page.SetName(QString("item_ScrollPage_") + kPageNames[position].name);
    if (itemMainPageView* view = page.GetBehaviour<itemMainPageView>())
        view->UpdatePageInfos(static_cast<E_GAME_TYPE>(position));
    return page;
}

Node MainPageViewController::FillTab(int index) {
    const int position = WrapIndex(index, PAGE_COUNT);
    const Button tab = navigationList.NewRow("Lobby/item_gametype");
    tab.SetName("item_gametype_" + QString::number(position));
    tab.Caption().SetTerm(kPageNames[position].term);
    tab.Set("selected", index == navigationList.Current());
    tab.OnClick(this, [this, index] { OnClickNavigationItem(index); });
    return tab;
}

void MainPageViewController::OnPageChanged(int index) {
    if (_isBuilding)
        return;
    // Dragged tabs lead; otherwise they follow, and are already on their way unless the pages are being dragged.
    if (_pageList.IsDragging())
        navigationList.SnapTo(index);
    _events.pageLeft();
    MakeCurrent(index);
}

void MainPageViewController::OnTabChanged(int index) {
    navigationList.Refresh();
    if (navigationList.IsDragging())
        _pageList.SnapTo(navigationList.Current());
    else if (_isClickNavi && index == _tappedTab)
        ShowTappedPage();
}

// The strip has reached the tapped tab: the pages jump there and fade in, however far the fade-out has come.
void MainPageViewController::ShowTappedPage() {
    _isClickNavi = false;
    _pageList.JumpTo(_tappedTab);
    _pageList.SetAlpha(0);
    Animate(_pageList).FadeTo(1, kFadeInSeconds, Ease::OutSine).OnComplete([this] { BlockAWhile(); });
}

void MainPageViewController::MakeCurrent(int index) {
    _curPageView = _pageList.ShownRow(index).GetBehaviour<itemMainPageView>();
    if (_curPageView)
        _curPageView->UpdateListInfo();
}

// The pages jump, so those in between start no list.
void MainPageViewController::OnClickNavigationItem(int index) {
    _events.tabTapped();
    if (index == navigationList.Target())
        return;
    _tappedTab = index;
    _isClickNavi = true;
    _unblock.Stop();
    _pageList.SetInteractable(false);
    navigationList.SetInteractable(false);
    Animate(_pageList).FadeTo(0, kFadeOutSeconds, Ease::OutSine);
    navigationList.SnapTo(index);
    // A strip that is gliding away from the tapped tab comes back to it without another report: waiting for one
    // would leave the pages faded out and the carousel deaf for good.
    if (navigationList.Current() == index)
        ShowTappedPage();
}

void MainPageViewController::EndTabFade() {
    if (!std::exchange(_isClickNavi, false))
        return;
    _pageList.StopTweens();
    _pageList.SetAlpha(1);
    _pageList.SetInteractable(true);
    navigationList.SetInteractable(true);
}
