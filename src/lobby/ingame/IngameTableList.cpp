#include "lobby/ingame/IngameTableList.h"

#include "club/core/ClubManager.h"
#include "engine/Input.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "lobby/shell/LobbyController.h"
#include "table/core/view/GameTableController.h"

REGISTER_BEHAVIOUR(IngameTableController);
REGISTER_BEHAVIOUR(IngameTableList);

namespace {

constexpr int kPublicTab = 0;

} // namespace

std::array<SignalName, 4> IngameTableController::ListSignals() const {
    return {stringSignalUpdateTableInfo, stringSignalUpdateGroupInfo, stringSignalUpdateSNGData,
            stringSignalUpdateMTTData};
}

// A new game's list is also asked for on behalf of the lobby's table-list page, when that page waits behind the game
// room; the server takes the repeated start as the same subscription.
int IngameTableController::RepeatedStarts() const {
    const LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
    return isInFront && lobby && lobby->GetPageView() == E_PAGE_TYPE::Page_TableList ? 1 : 0;
}

IngameTableList* IngameTableList::Current() {
    auto* list = PopupManager::Instance().GetInstantiatePopup<IngameTableList>(PopupType::InGameTableList);
    return list && !list->IsClose() ? list : nullptr;
}

void IngameTableList::Awake() {
    _buttonClose.OnClick(this, &IngameTableList::OnClickClose);
    _tabs.OnChanged(this, [this](int tab) {
        // Opening on the public tab is no tap: it neither clicks nor asks for the list it is about to start afresh.
        if (_isOpening)
            return;
        UIUtil::PlayClick();
        ShowTab(tab == kPublicTab);
    });
}

// The back key closes the list as it is, without a sound, and leaves the slot it was opened for alone: only the
// close button gives up an empty slot.
void IngameTableList::EarlyUpdate() {
    const PopupManager& popups = PopupManager::Instance();
    if (popups.GetLastInstantiatePopup() == this && !_ingameController->IsFilterOpen() && Input::TakeBack())
        ClosePopup();
}

bool IngameTableList::ShowPopup() {
    _index = GetParam().GetInt("index");
    if (!InstantiatePopup::ShowPopup())
        return false;
    _goClubBtn.SetActive(ClubManager::Instance().GetClubCount() > 0);
    _isOpening = true;
    _tabs.Select(kPublicTab);
    _isOpening = false;
    // The list is open on its public tab already as its first page starts the list, and then it starts it once more.
    _ingameController->isInFront = true;
    _ingameController->Initialize(GetParam().Get("gameType", E_GAME_TYPE::NLH));
    ShowTab(true);
    return true;
}

void IngameTableList::ShowTab(bool isPublic) {
    _ingameController->isInFront = isPublic;
    _ingameController->SetActive(isPublic);
    _goClub.SetActive(!isPublic);
    if (isPublic)
        _ingameController->StartUpdateList();
    else
        _ingameController->StopUpdateList();
}

void IngameTableList::ClosePopup() {
    _ingameController->isInFront = false;
    _ingameController->StopUpdateList();
    immediatelyClosePopup();
}

void IngameTableList::OnClickClose() {
    UIUtil::PlayClick();
    if (_index != 0) {
        GameTableController* room = GameTableController::Current();
        if (!room)
            return;
        room->OnClickCloseEmptyTable(_index);
    }
    ClosePopup();
}
