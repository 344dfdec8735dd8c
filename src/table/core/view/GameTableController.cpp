#include "table/core/view/GameTableController.h"

#include "boot/device/SoundManager.h"
#include "boot/views/SceneManager.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/TableLookup.h"

REGISTER_BEHAVIOUR(GameTableController);

namespace {

constexpr double kSwipeDistance = 50;
constexpr double kFadeAlpha = 0.75;
constexpr double kFadeTime = 0.2;

const char* TemplateOf(_e_game_limit limit) {
    switch (limit) {
    case _e_game_limit::normal: return "Table/Ofc/OFCGameTable";
    case _e_game_limit::no_limit:
    case _e_game_limit::pot_limit: return "Table/NHPLOGameTable";
    default: return nullptr;
    }
}

} // namespace

bool GameTableController::HasTableFor(_e_game_limit limit) {
    return TemplateOf(limit) != nullptr;
}

GameTableController* GameTableController::Current() {
    return GameUIManager::Instance().GetGameTableUI();
}

int GameTableController::GetGameType(_e_si_no siNumber, _e_tour_type tourType) {
    switch (siNumber) {
    case _e_si_no::HO_NORMAL: return 0;
    case _e_si_no::OM_NORMAL: return 1;
    case _e_si_no::OFC_NORMAL: return 2;
    case _e_si_no::HO_TOURNEY:
    case _e_si_no::OM_TOURNEY:
    case _e_si_no::OFC_TOURNEY: return tourType == _e_tour_type::mtt_game ? 4 : 3;
    default: return -1;
    }
}

void GameTableController::Awake() {
    GameUIManager::Instance().SetGameRoomUI(this);
    for (MultiTableButton* button : _transformMultiTableButtons.GetBehavioursInChildren<MultiTableButton>()) {
        _multiTableButton.push_back(button);
        button->SetButtonIndex(static_cast<int>(_multiTableButton.size()));
    }
    _swipeArea.OnBeginDrag(this, &GameTableController::OnBeginDrag);
    _swipeArea.OnDrag(this, [this](QPointF position, QPointF) { OnDrag(position); });
    Show(false);
    Templates::Preload(TemplateOf(_e_game_limit::no_limit));
    Templates::Preload("Table/seats/MySeat");
}

void GameTableController::OnDestroy() {
    SoundManager::Instance().StopLoopSound();
}

GameTable* GameTableController::AddTable(const std::shared_ptr<TableInfo>& tableInfo) {
    if (!tableInfo || IsTableOpened(tableInfo->index))
        return nullptr;
    const char* path = TemplateOf(tableInfo->gameType);
    GameTable* view = path ? Instantiate<GameTable>(path, _renderTableRoot) : nullptr;
    if (!view) {
        JQDebug::LogErr("GameTableController", "No table for game limit [{0}]", static_cast<int>(tableInfo->gameType));
        return nullptr;
    }
    view->Root().SetName(Format("Table_{0}", tableInfo->index));
    _gameTableList.push_back(view);
    Present(*view, tableInfo);

    if (!_isShow) {
        Show(true);
        // A table process has no lobby to come from.
        if (!DesktopLink::Current())
            SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::GameRoom);
    }
    return view;
}

void GameTableController::RefreshTable(const std::shared_ptr<TableInfo>& tableInfo) {
    GameTable* view = tableInfo ? FindTable(tableInfo->index) : nullptr;
    if (!view)
        return;
    // A view is built for one game and ring: an Omaha view cannot draw an open-face table, nor six seats nine.
    if (view->IsBuiltFor(*tableInfo))
        return Present(*view, tableInfo);
    // A game that no table is built for must not take away the one that the player sits at.
    if (!TemplateOf(tableInfo->gameType)) {
        JQDebug::LogErr("GameTableController", "No table for game limit [{0}]", static_cast<int>(tableInfo->gameType));
        return;
    }
    DestroyView(*view);
    AddTable(tableInfo);
}

void GameTableController::Present(GameTable& view, const std::shared_ptr<TableInfo>& tableInfo) {
    tableInfo->gameTable = &view;
    view.Initialize(tableInfo);
    if (MultiTableButton* button = GetMultiTableButton(tableInfo->index))
        button->ShowMultiButton(tableInfo);
    _preTableIndex = _showTableIndex;
    SelectTable(tableInfo->index);
}

void GameTableController::DestroyView(GameTable& view) {
    std::erase_if(_gameTableList, [&](const GameTable* listed) { return listed == &view; });
    // The bar would be destroyed with the view that carries it.
    if (view.IsSelected()) {
        _transformMultiTableButtons.SetParent(_renderTableRoot);
        _transformWindowButtons.SetParent(_renderTableRoot);
    }
    // The slot's warning loop goes with its table; left playing, it would sound for whichever table takes the slot.
    SoundManager::Instance().Stop(SoundManager::Channel::Loop, view.GetIndex() - 1);
    view.SetSelect(false);
    view.Destroy();
}

void GameTableController::RemoveTable(int index) {
    if (GameTable* view = FindTable(index))
        DestroyView(*view);
    TableInfoManager::Instance().RemoveTableInfo(index);
    // Else a table opened later in this slot would be brought to the front for a turn that was not its own.
    TableInfoManager::Instance().RemoveAutoFocusTable(index);
    if (MultiTableButton* button = GetMultiTableButton(index))
        button->Reset();

    if (_gameTableList.empty())
        ReturnToLobby();
    else if (_showTableIndex == _preTableIndex)
        SelectTable(_gameTableList.front()->GetIndex());
    else
        SelectOrFirst(_preTableIndex);
}

void GameTableController::RemoveAllTable() {
    while (!_gameTableList.empty())
        RemoveTable(_gameTableList.back()->GetIndex());
}

void GameTableController::ReturnToLobby() {
    _showTableIndex = _preTableIndex = -1;
    PopupManager::Instance().ClosePopup(PopupType::InGameTableList);
    Show(false);
    SoundManager::Instance().StopLoopSound();
    SoundManager::Instance().SetAllLoopSoundVoulmeOn();
    // Not after a logout, which has already turned to the intro.
    if (SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::GameRoom)
        SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::Lobby);
}

GameTable* GameTableController::FindTable(int index) const {
    for (GameTable* view : _gameTableList)
        if (view && view->GetIndex() == index)
            return view;
    return nullptr;
}

GameTable* GameTableController::GetTable(int index) const {
    if (DesktopLink::Current() && !_gameTableList.empty())
        return _gameTableList.front();
    return FindTable(index);
}

GameTable* GameTableController::GetActiveTable() const {
    for (GameTable* view : _gameTableList)
        if (view && view->IsShow())
            return view;
    return nullptr;
}

MultiTableButton* GameTableController::GetMultiTableButton(int index) const {
    return index >= 1 && index <= std::ssize(_multiTableButton) ? _multiTableButton[index - 1].Get() : nullptr;
}

void GameTableController::SelectTable(int index) {
    // Each slot has a loop channel of its own, so only the table in front is heard.
    SoundManager::Instance().SetAllLoopSoundVoulmeOff();
    SoundManager::Instance().SetLoopSoundVoulme(index - 1, 1);

    if (GameTable* chosen = FindTable(index)) {
        if (!chosen->IsSelected())
            PlayFade();
        for (GameTable* view : _gameTableList)
            view->SetSelect(view == chosen);
        // Inside the view the bar lies under that table's popups. A desktop table process has one table in its
        // window, and the window's own buttons there instead.
        const DesktopLink* desktop = DesktopLink::Current();
        const bool ownWindow = desktop && desktop->IsTableProcess();
        auto& bar = ownWindow ? _transformWindowButtons : _transformMultiTableButtons;
        _transformMultiTableButtons.SetActive(!ownWindow);
        _transformWindowButtons.SetActive(ownWindow);
        bar.SetParent(chosen->GetMultiTableButtonsTransform());
        bar.SetLocalPosition({});
        if (const auto table = chosen->GetTableInfo())
            _gameType = GetGameType(table->siNumber, table->tourType);
    }
    _showTableIndex = index;
    Highlight(index);
}

void GameTableController::SelectTable(UIDirection direction) {
    const int step = direction == UIDirection::Right ? -1 : 1;
    for (int index = _showTableIndex + step; GetMultiTableButton(index); index += step)
        if (IsTableOpened(index))
            return SelectTable(index);
}

void GameTableController::SelectOrFirst(int index) {
    SelectTable(IsTableOpened(index) || _gameTableList.empty() ? index : _gameTableList.front()->GetIndex());
}

void GameTableController::Highlight(int index) {
    for (MultiTableButton* button : _multiTableButton)
        button->ShowTable(button->GetButtonIndex() == index);
}

void GameTableController::OnClickTableButton(int index) {
    if (index == _showTableIndex)
        return;
    UIUtil::PlayClick();
    PopupManager::Instance().ClosePopup(PopupType::InGameTableList);
    if (IsTableOpened(index)) {
        _preTableIndex = _showTableIndex;
        return SelectTable(index);
    }
    _showTableIndex = index;
    OpenGameList(index);
}

void GameTableController::OnClickEmptyTableButton(int index) {
    UIUtil::PlayClick();
    SoundManager::Instance().SetAllLoopSoundVoulmeOff();
    // Closing the list without a choice shows the table before this slot.
    _showTableIndex = index - 1;
    OpenGameList(index);
}

void GameTableController::OpenGameList(int index) {
    _gameListIndex = index;
    Highlight(index);
    PopupManager::Instance().ShowIngameTableListPopup(index, _gameType);
    // A table chosen from the list takes the mark and the sound when it comes. However else the list ends, by the back
    // key or by a join that fails, the table in front gets them back: left on the empty slot, its warning sound would
    // stay muted.
    const auto isJoining = [index] {
        return NetworkManager::Instance().GetTableDataInfo(index) ||
               !TableInfoManager::Instance().IsFreeTableIndex(index);
    };
    When([this] { return GetGameListIndex() == -1; },
         [this, index, isJoining] {
             When([this, index, isJoining] { return IsTableOpened(index) || !isJoining(); },
                  [this, index] {
                      if (IsTableOpened(index))
                          return;
                      if (const GameTable* view = GetActiveTable())
                          SelectTable(view->GetIndex());
                  });
         });
}

int GameTableController::GetGameListIndex() const {
    return PopupManager::Instance().GetInstantiatePopup(PopupType::InGameTableList) ? _gameListIndex : -1;
}

void GameTableController::OnClickCloseEmptyTable(int index) {
    UIUtil::PlayClick();
    // A slot that holds a table meanwhile keeps its button bound to it.
    if (MultiTableButton* button = GetMultiTableButton(index); button && !IsTableOpened(index))
        button->Reset();
    SelectOrFirst(_showTableIndex);
}

void GameTableController::Show(bool show) {
    _isShow = show;
    Root().SetDrawn(show);
    if (!show)
        return;
    for (GameTable* view : _gameTableList)
        if (SeatRing* ring = view->GetSeatRing())
            ring->RedrawTimers();
    for (MultiTableButton* button : _multiTableButton)
        if (button)
            button->RedrawTimer();
}

void GameTableController::RefreshCardImage() {
    for (GameTable* view : _gameTableList)
        view->RefreshCardImage();
}

bool GameTableController::ClosePopupsForBackground(int64_t gcKey) {
    const GameTable* view = FindOpenTable(gcKey).view;
    if (view)
        view->GetTablePopupController()->CloseForBackground();
    return view != nullptr;
}

void GameTableController::PlayFade() {
    _imageFade.SetAlpha(0);
    _imageFade.SetActive(true);
    Animate(_imageFade).FadeTo(kFadeAlpha, kFadeTime).OnComplete([this] { _imageFade.SetActive(false); });
}

void GameTableController::OnBeginDrag(QPointF position) {
    _dragBeginX.reset();
    const GameTable* view = GetActiveTable();
    if (view && !view->IsPopupOpened(PopupType::BuyIn) && !view->IsPopupOpened(PopupType::ClubHomeGameExtendDuration))
        _dragBeginX = position.x();
}

void GameTableController::OnDrag(QPointF position) {
    const double distance = position.x() - _dragBeginX.value_or(position.x());
    if (std::abs(distance) <= kSwipeDistance)
        return;
    _dragBeginX.reset();
    SelectTable(distance > 0 ? UIDirection::Right : UIDirection::Left);
}
