#include "lobby/lists/LobbyTableController.h"

#include "boot/AccountManager.h"
#include "boot/views/SceneManager.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "lobby/lists/SubListViewController.h"
#include "lobby/shell/LobbyController.h"
#include "net/NetworkManager.h"
#include "protocol/lobby/RingMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(LobbyTableController);

namespace {

constexpr auto kViewTypeKey = "table_viewType";

// Null, quietly, for the push of another list.
template <class Push>
const Push* PushIn(const JQVariant& bag, const char* key) {
    return bag.Holds<Push>(key) ? bag.GetObject<Push>(key) : nullptr;
}

} // namespace

void LobbyTableController::Awake() {
    _goListTypeToggle.OnChanged(this, &LobbyTableController::OnViewChosen);
    // Also a tap on the view already chosen.
    for (const char* view : {"_goToggleList", "_goToggleGroup"})
        Button(_goListTypeToggle.Find(view)).OnClick(this, [this] { isRequestList = true; });
    _myMttToggle.OnChanged(this, &LobbyTableController::OnTabChosen);
    _btnFilter.OnClick(this, &LobbyTableController::OnClickFilter);
    _btnGameSelect.OnClick(this, &LobbyTableController::OnClickGameSelect);
    _buttonGameSelectClose.OnClick(this, &LobbyTableController::OnClickGameSelectClose);
    for (size_t game = 0; game < _buttonGame.size(); ++game)
        _buttonGame[game].OnClick(this, [this, game] { OnClickGame(static_cast<E_GAME_TYPE>(game)); });
    _goLeaderBoardBtn.OnClick(this, &LobbyTableController::OnClickLeaderBoardBtn);
    for (const SignalName signal : ListSignals())
        SignalManager::Connect(signal, this, &LobbyTableController::slot_OnUpdateTableList);
    SignalManager::Connect(stringSignalUpdateGold, this, &LobbyTableController::slot_OnUpdateGold);
    Terms::OnChanged(Guarded([this] { OnChangedLocalize(); }));
}

// So that the server may send the rows again in the new language. Only a running list restarts: one started for a page
// out of view would run on with nobody to end it.
void LobbyTableController::OnChangedLocalize() {
    if (!_subscription.IsRunning())
        return;
    StopUpdateList();
    StartUpdateList();
}

std::array<SignalName, 4> LobbyTableController::ListSignals() const {
    return {stringSignalUpdateTableListInfo, stringSignalUpdateGroupListInfo, stringSignalUpdateListSNG,
            stringSignalUpdateListMTT};
}

bool LobbyTableController::IsInFront() const {
    const LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
    return lobby && lobby->GetPageView() == E_PAGE_TYPE::Page_TableList &&
           SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::Lobby;
}

void LobbyTableController::Initialize(E_GAME_TYPE gameType) {
    StopUpdateList();
    const bool showsGroups = Preferences::GetInt(kViewTypeKey) == static_cast<int>(E_VIEW_TYPE::GROUP);
    _viewType = showsGroups ? E_VIEW_TYPE::GROUP : E_VIEW_TYPE::TABLE;
    _mttTabType = E_MTT_TABTYPE::MTTTAB_ALL;
    Preferences::SetInt(kViewTypeKey, static_cast<int>(_viewType));
    _goListTypeToggle.Select(static_cast<int>(_viewType));
    _myMttToggle.Select(static_cast<int>(_mttTabType));
    UpdateGold();
    _mainPageViewController->init(gameType, {.pageLeft =
                                                 [this] {
                                                     // Left over another game's page, the panel would save its
                                                     // filters for the game it was opened for.
                                                     _filterPanel->Hide();
                                                     StopUpdateList();
                                                 },
                                             .tabTapped = [this] { _filterPanel->Hide(); },
                                             .pagesDragged =
                                                 [this] {
                                                     if (SubListViewController* page = CurrentPage())
                                                         page->HideEmptyText();
                                                 }});
}

void LobbyTableController::SetSnapGameType(E_GAME_TYPE gameType) {
    _mainPageViewController->JumpToGameType(gameType);
}

void LobbyTableController::SetGameType(E_GAME_TYPE gameType) {
    _curGameType = gameType;
    isRequestList = true;
    ShowLiveEvent();
    StartFromTop();
    for (int start = RepeatedStarts(); start > 0; --start)
        StartUpdateList();
}

ListKind LobbyTableController::KindOf(E_GAME_TYPE gameType) const {
    if (gameType == E_GAME_TYPE::SNG)
        return ListKind::SitAndGos;
    if (gameType == E_GAME_TYPE::MTT)
        return ListKind::Tournaments;
    return _viewType == E_VIEW_TYPE::GROUP ? ListKind::Stakes : ListKind::Tables;
}

_e_si_no LobbyTableController::Get_Si_No(E_GAME_TYPE gameType) {
    if (gameType == E_GAME_TYPE::OFC)
        return _e_si_no::OFC_NORMAL;
    return gameType == E_GAME_TYPE::PLO ? _e_si_no::OM_NORMAL : _e_si_no::HO_NORMAL;
}

SubListViewController* LobbyTableController::CurrentPage() const {
    return dynamic_cast<SubListViewController*>(_mainPageViewController->GetCurPageView());
}

// Another game, view, tab or filter is another list, in which no row or index of the old one means anything.
void LobbyTableController::StartFromTop() {
    StopUpdateList();
    _window.Reset();
    if (SubListViewController* page = CurrentPage())
        page->UpdatePageInfos(_curGameType);
    ShowControls();
    StartUpdateList();
}

void LobbyTableController::StartUpdateList() {
    SubListViewController* page = CurrentPage();
    if (!page || !IsInFront())
        return;
    _window.Request();
}

// An open preview stays open while the list stops and starts again: it is the page's, not the subscription's.
void LobbyTableController::StopUpdateList() {
    _subscription.End();
    _window.CancelMove();
}

// After a reconnect the server no longer knows of the open preview, which would go on showing seats that never change
// again.
void LobbyTableController::ClosePreview() {
    if (SubListViewController* page = CurrentPage())
        page->ClosePreview();
}

void LobbyTableController::OnRowShown(int recordIndex) {
    // A window move is a start request: after the list has ended it would start it again, with nobody to end it.
    if (_subscription.IsRunning())
        _window.OnRowShown(recordIndex);
}

void LobbyTableController::RequestRows(int first, int end) {
    using enum ListFilters::Group;
    const auto filter = [this](ListFilters::Group group) { return ListFilters::ByteOf(_curGameType, group); };
    const _e_si_no game = Get_Si_No(_curGameType);
    const std::vector<int32_t> registered = TournamentManager::Instance().GetRegistTourNoList();
    NetworkManager& network = NetworkManager::Instance();

    switch (KindOf(_curGameType)) {
    case ListKind::Tables:
        _subscription.Begin(&NetworkManager::lcs_ring_P_RingGame_Table_Info_End_REQ);
        return network.lcs_ring_P_RingGame_Table_Info_Start_REQ(first, end, game, filter(Hide), filter(Seats),
                                                                filter(Variant));
    case ListKind::Stakes:
        _subscription.Begin(&NetworkManager::lcs_ring_P_RingGame_Group_Info_End_REQ);
        return network.lcs_ring_P_RingGame_Group_Info_Start_REQ(first, end, game);
    case ListKind::SitAndGos:
        _subscription.Begin(&NetworkManager::lcs_tgm_P_SNG_List_End_REQ);
        return network.lcs_tgm_P_SNG_List_Start_REQ(first, end, registered, filter(BuyIn), filter(Game));
    case ListKind::Tournaments:
        _subscription.Begin(&NetworkManager::lcs_tgm_P_MTT_Lists_End_REQ);
        // On the wire the tabs count from 1.
        return network.lcs_tgm_P_MTT_Lists_Start_REQ(
            first, end, registered, filter(BuyIn), filter(Kind), filter(Game), static_cast<int>(_mttTabType) + 1,
            _mttTabType == E_MTT_TABTYPE::MTTTAB_MY ? registered : std::vector<int32_t>());
    }
}

// Each push opens the window's lock half a second after itself, also one that the list cannot use.
void LobbyTableController::slot_OnUpdateTableList(const JQVariant& bag) {
    if (!_subscription.IsRunning() || !CurrentPage())
        return;
    const ListKind kind = KindOf(_curGameType);
    const auto isThisGame = [this](const auto& rows) {
        return rows.empty() || rows.front().si_no == Get_Si_No(_curGameType);
    };

    // A push of another game, view or kind is one of a list that has been replaced: on its way still, or from a list
    // whose end the server has not acted on. Taken as an empty result it would put "no tables" over the rows of the
    // list on screen, and give the window the old list's place, so that the next move would ask this list for the
    // old one's rows. It changes nothing.
    bool used = false;
    if (const auto* tables = PushIn<P_RingGame_Table_Change_INFO>(bag, "list")) {
        if (kind == ListKind::Tables && isThisGame(tables->add_list))
            used = Merge(*tables, tables->add_list);
    } else if (const auto* stakes = PushIn<P_RingGame_Group_Change_INFO>(bag, "list")) {
        if (kind == ListKind::Stakes && isThisGame(stakes->add_list))
            used = Merge(*stakes, stakes->add_list);
    } else if (const auto* sitAndGos = PushIn<P_SNG_List_Change_INFO>(bag, "change_Info")) {
        if (kind == ListKind::SitAndGos)
            used = Merge(*sitAndGos, sitAndGos->datas);
    } else if (const auto* tournaments = PushIn<P_MTT_Lists_Change_INFO>(bag, "change_Info")) {
        if (kind == ListKind::Tournaments)
            used = Merge(*tournaments, tournaments->datas);
    }
    if (!used)
        _window.OnPushIgnored();
}

template <class Push, class Row>
bool LobbyTableController::Merge(const Push& push, const std::vector<Row>& rows) {
    SubListViewController& page = *CurrentPage();
    if (!page.Rows<Row>().Merge(push.s_idx, push.total_cnt, rows))
        return false;
    _window.OnPushed(push.s_idx, push.e_idx, push.total_cnt);
    page.UpdateList(page.RecommendedIn(push.s_idx, rows));
    return true;
}

void LobbyTableController::ShowControls() {
    const ListKind kind = KindOf(_curGameType);
    const bool isMtt = kind == ListKind::Tournaments;
    _goListTypeToggle.SetActive(kind == ListKind::Tables || kind == ListKind::Stakes);
    _myMttToggle.SetActive(isMtt);
    _btnFilter.SetActive(isMtt ? _mttTabType == E_MTT_TABTYPE::MTTTAB_ALL : kind != ListKind::Stakes);
    ShowLeaderBoardButton();
}

// The tabs make room above them for the live-event banners.
void LobbyTableController::ShowLiveEvent() {
    const bool shows = _curGameType == E_GAME_TYPE::MTT && TournamentManager::Instance().IsExistLiveEvent();
    _myMttToggle.Set("localHeight", shows ? 260 : 440);
    _scrLiveEvent->SetActive(shows);
    if (shows)
        _scrLiveEvent->Initialize(LiveEventScroller::GetLiveEventData_Vietanam(), [](item_LiveEventBanner& item) {
            JQDebug::Log("LobbyTableController", "item Click : {0}", item.Root().Name());
            UIUtil::PlayClick();
            PopupManager::Instance().ShowTournamentLiveEventPopup();
        });
}

void LobbyTableController::ShowLeaderBoardButton() {
    _goLeaderBoardBtn.SetActive(_curGameType == E_GAME_TYPE::MTT && TournamentManager::Instance().IsExistLeaderBoard());
}

void LobbyTableController::UpdateGold() {
    _textGold.SetText(GlobalFunction::DisplayChipText(AccountManager::Instance().GetCurrency(_e_currency::gold)));
}

void LobbyTableController::OnViewChosen(int index) {
    const auto view = static_cast<E_VIEW_TYPE>(index);
    if (std::exchange(_viewType, view) == view)
        return;
    UIUtil::PlayClick();
    Preferences::SetInt(kViewTypeKey, index);
    StartFromTop();
}

void LobbyTableController::OnTabChosen(int index) {
    const auto tab = static_cast<E_MTT_TABTYPE>(index);
    if (std::exchange(_mttTabType, tab) == tab)
        return;
    UIUtil::PlayClick();
    StartFromTop();
}

void LobbyTableController::OnClickFilter() {
    UIUtil::PlayClick();
    // Saved filters start the list again from its first row, not at the window it showed: the rows kept from the old
    // filters above that window would stay on show, though the new ones leave them out.
    _filterPanel->Show(_curGameType, [this] { StartFromTop(); });
}

void LobbyTableController::OnClickGameSelect() {
    UIUtil::PlayClick();
    _goGameSelectUI.SetActive(true);
}

void LobbyTableController::OnClickGameSelectClose() {
    UIUtil::PlayClick();
    _goGameSelectUI.SetActive(false);
}

// The game on show is no choice: the panel stays, without a sound.
void LobbyTableController::OnClickGame(E_GAME_TYPE gameType) {
    if (gameType == _curGameType)
        return;
    UIUtil::PlayClick();
    _goGameSelectUI.SetActive(false);
    SetSnapGameType(gameType);
}

void LobbyTableController::OnClickLeaderBoardBtn() {
    UIUtil::PlayClick();
    const TournamentManager& tournaments = TournamentManager::Instance();
    if (tournaments.IsExistLeaderBoard())
        PopupManager::Instance().ShowTournamentLeaderBoardPopup(tournaments.GetExistLeaderBoardEventNo());
}
