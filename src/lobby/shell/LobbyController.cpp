#include "lobby/shell/LobbyController.h"

#include "boot/GameConfig.h"
#include "boot/OverlaidWebCall.h"
#include "engine/Input.h"
#include "engine/services/Preferences.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"
#include "lobby/shell/WebPages.h"

REGISTER_BEHAVIOUR(LobbyController);

namespace {

constexpr int kUnreadMessagesOperation = 10;
constexpr int32_t kTutorialClubPage = 12;

// False when nothing opened, and so nothing will close and ask for the next entry: the queue then goes on at once,
// where it would wait for the next list, with the promotions behind it.
bool ShowQueuedPopup(const _s_popuplist_info& entry) {
    PopupManager& popups = PopupManager::Instance();
    switch (entry.type) {
    case popuplist::gold_transfer:
        popups.ShowTransferNoticePopup(entry);
        return popups.GetInstantiatePopup(PopupType::TransferNotice) != nullptr;
    case popuplist::daily_bonus:
        popups.ShowDailyBonusPopup(static_cast<int32_t>(entry.balance));
        return popups.GetInstantiatePopup(PopupType::DailyBonus) != nullptr;
    default: return false;
    }
}

void ShowPromotionsOnceADay() {
    constexpr auto key = GameConfig::KEY_SHOW_PROMOTION_WEB;
    const QDateTime now = GlobalFunction::GetCurrentUTCTime();
    // The whole date, not only its day of the month, which would skip the promotions a month later; and a stored
    // text that cannot be read counts as none, where it would hold them back for good.
    if (GlobalFunction::ParseDateTime(Preferences::GetString(key)).toUTC().date() == now.date())
        return;
    Preferences::SetString(key, now.toString(Qt::ISODate));
    WebPages::ShowPromotions();
}

} // namespace

void LobbyController::Awake() {
    GameUIManager::Instance().SetLobbyUI(this);
    _buttonMenu.OnClick(this, [this] {
        UIUtil::PlayClick();
        _lobbyMenu->OpenMenu();
    });
    ShowBadges();

    _scrLobbyMain.JumpTo(static_cast<int>(E_PAGE_TYPE::Page_Home));
    SetPageView(E_PAGE_TYPE::Page_Home);
    // Not the pager's own changes: a glide from one end to the other passes the home page.
    _navBar.OnChanged(this, &LobbyController::OnPageChosen);
    _scrLobbyMain.OnEndDrag(this, [this] { OnPageChosen(_scrLobbyMain.Target()); });
    _tableController->Initialize();
}

void LobbyController::OnEnable() {
    PopupManager::Instance().HideLoadingUI(true);
    RefreshMessageCount();
    JQDebug::Log("LobbyController", "TutorialPopup Enabled");
    PopupManager::Instance().ShowTutorialPopup(TutorialType::Tutorial, kTutorialClubPage);
}

void LobbyController::Update() {
    if (Input::BackPressed())
        PopupManager::Instance().OnAOSBack();
}

void LobbyController::OnPageChosen(int index) {
    const auto type = static_cast<E_PAGE_TYPE>(index);
    if (type == _pageType)
        return;
    UIUtil::PlayClick();
    GotoPage(type);
}

void LobbyController::GotoPage(E_PAGE_TYPE type) {
    SetPageView(type);
    _scrLobbyMain.SnapTo(static_cast<int>(type));
    if (type == E_PAGE_TYPE::Page_Home)
        JQDebug::Log("LobbyController", "Lobby : GotoHome");
    else if (type == E_PAGE_TYPE::Page_Club)
        JQDebug::Log("LobbyController", "Lobby : GotoClub");
}

void LobbyController::SetPageView(E_PAGE_TYPE type) {
    _pageType = type;
    _navBar.Select(static_cast<int>(type));

    if (type == E_PAGE_TYPE::Page_TableList) {
        _tableController->isRequestList = true;
        _tableController->StartUpdateList();
    } else {
        _tableController->StopUpdateList();
    }

    if (type == E_PAGE_TYPE::Page_Home)
        _mainController->StartUpdateList();
    else
        _mainController->StopUpdateList();
}

void LobbyController::StopPageUpdates() {
    _tableController->StopUpdateList();
    if (_pageType == E_PAGE_TYPE::Page_Home)
        _mainController->StopUpdateList();
}

void LobbyController::RestartPageUpdates() {
    _tableController->StartUpdateList();
    if (_pageType == E_PAGE_TYPE::Page_Home)
        _mainController->StartUpdateList();
}

void LobbyController::SetInboxAlram(int count) {
    inboxAlramCount = count;
    ShowBadges();
}

void LobbyController::RefreshMessageCount() {
    StartRoutine(FetchMessageCount());
}

Routine LobbyController::FetchMessageCount() {
    const WebApi::Fields none;
    const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::User, kUnreadMessagesOperation, none);
    const JsonReader reader = answer.Reader();
    const int count = reader.Int("new");
    if (!answer.Succeeded() || !reader.IsUsable())
        co_return;
    messengerAlramCount = count;
    ShowBadges();
}

void LobbyController::ShowBadges() {
    LobbyMenu::ShowAlarm(_textLobbyMenuAlarm, int64_t{inboxAlramCount} + messengerAlramCount);
    _lobbyMenu->SetInboxAlarm(inboxAlramCount);
    _lobbyMenu->SetMessageAlarm(messengerAlramCount);
}

void LobbyController::SetLobbyPopupList(const std::vector<_s_popuplist_info>& list) {
    _popupList.assign(list.begin(), list.end());
    CheckLobbyPopupList();
}

void LobbyController::CheckLobbyPopupList() {
    while (!_popupList.empty()) {
        const _s_popuplist_info entry = std::move(_popupList.front());
        _popupList.pop_front();
        if (ShowQueuedPopup(entry))
            return;
    }
    ShowPromotionsOnceADay();
}
