#include "framework/PopupManager.h"

#include "engine/Application.h"
#include "engine/Stage.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/popups/AlwaysPopup.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupController.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/EnumName.h"

namespace {

constexpr char kTemplateFolder[] = "Popup/";
constexpr char kResponseTimeout[] = "Timeout";

bool Stacks(PopupType type) {
    return type == PopupType::MessageBox || type == PopupType::Purchase;
}

// A player who taps for one of these is told when this version lacks it. Those that open by themselves stay silent.
bool OpensByTap(PopupType type) {
    using enum PopupType;
    for (const PopupType tapped :
         {LobbyShop, IngameShop, LobbyProfile, InGameProfile_Tag, InBox, UserList, UserMessage, UserMessageDetail,
          Transfer_Menu, Club_Join, RakeRace, Tournament_TicketBox, Tournament_Confirm, Tournament_LeaderBoard,
          Tournament_LiveEvent, Tournament_MTT_Information, Tournament_SNG_Information})
        if (type == tapped)
            return true;
    return false;
}

} // namespace

// Made on first use, so that merely asking about popups opens no window.
PopupController& PopupManager::Controller() {
    if (!_popupController)
        _popupController = Instantiate<PopupController>("Popup/PopupLayer", Stage::Overlay());
    if (!_popupController)
        qFatal("The template Popup/PopupLayer is missing or damaged");
    return *_popupController;
}

bool PopupManager::OpenPopup(PopupType type, JQVariant bag) {
    if (!IsInstantiatePopupType(type) && !IsAlwaysPopupType(type)) {
        JQDebug::LogErr("PopupManager", "OpenPopup - invalid Type::{0}", EnumName(type));
        return false;
    }
    if (InstantiatePopup* open = GetInstantiatePopup(type); open && !Stacks(type)) {
        open->Refresh(std::move(bag));
        return true;
    }
    if (IsAlwaysPopupType(type)) {
        AlwaysPopup* placed = GetAlwaysPopup(type);
        if (!placed) {
            JQDebug::LogErr("InherePopupController", "ActivePopup - item is null");
            JQDebug::Log("PopupManager", "OpenPopup - popupItem is null [{0}]", EnumName(type));
            return false;
        }
        placed->SetParam(std::move(bag));
        placed->ShowPopup();
        return true;
    }
    if (IsInstantiatePopupType(type) && CreatePopup(type, std::move(bag)))
        return true;
    JQDebug::Log("PopupManager", "OpenPopup - popupItem is null [{0}]", EnumName(type));
    return false;
}

bool PopupManager::CreatePopup(PopupType type, JQVariant bag) {
    if (!bag.IsExistKey("Object_path")) {
        JQDebug::LogErr("PopupController", "CreatePopup - vParam.IsExistKey(sourceObject_path) is false");
        return false;
    }
    const QString path = kTemplateFolder + bag.GetString("Object_path");
    if (!Templates::Exists(path)) {
        if (OpensByTap(type))
            ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("common_not_in_this_version"));
        return false;
    }

    const Node node = Instantiate(path, Controller().PopupParent());
    if (auto* popup = node.GetBehaviour<InstantiatePopup>()) {
        popup->SetPopupType(type);
        popup->SetParam(std::move(bag));
        _shown.push_back({popup, GetInstantiatePopup(type) == nullptr});
        if (popup->ShowPopup())
            return true;
        // Only its own registration goes: one that a box before it holds stays.
        std::erase_if(_shown, [popup](const Shown& shown) { return shown.popup.Get() == popup; });
    }
    JQDebug::LogErr("PopupController", "CreatePopup - {0} could not be shown", path);
    node.Destroy();
    return false;
}

bool PopupManager::ClosePopup(PopupType type) {
    InstantiatePopup* popup = GetInstantiatePopup(type);
    if (popup)
        popup->ClosePopup();
    return popup != nullptr;
}

void PopupManager::CloseAllPopup(PopupType except) {
    // Type by type, each over a copy: closing runs callbacks, which may open and close popups. A stacked box that is
    // not registered goes too, or it would outlive the screen that asked.
    for (int32_t number = 1; IsInstantiatePopupType(static_cast<PopupType>(number)); ++number) {
        const auto type = static_cast<PopupType>(number);
        if (type == except)
            continue;
        std::vector<Weak<InstantiatePopup>> ofType;
        for (const Shown& shown : _shown)
            if (shown.popup && shown.popup->GetPopupType() == type)
                ofType.push_back(shown.popup);
        for (const Weak<InstantiatePopup>& popup : ofType)
            if (popup)
                popup->Dismiss();
    }
}

bool PopupManager::ClosePopup(BasePopupBehaviour* popup) {
    if (!popup) {
        JQDebug::LogErr("PopupManager", "ClosePopup - item is null");
        return false;
    }
    if (!popup->IsInstantiatePopup() && !popup->IsAlwaysPopup())
        JQDebug::LogErr("PopupManager", "invalid PopupType - ClosePopup(name::{0})", popup->Root().Name());
    std::erase_if(_shown, [popup](const Shown& shown) { return !shown.popup || shown.popup.Get() == popup; });
    // The registration belongs to the type, not to the box: a stacked box that is still up is no longer found.
    if (popup->IsInstantiatePopup())
        for (Shown& shown : _shown)
            if (shown.popup->GetPopupType() == popup->GetPopupType())
                shown.isRegistered = false;
    if (!popup->IsAlwaysPopup()) {
        popup->Destroy();
        // A popup leaves much script garbage, and its close is a quiet moment to sweep it.
        Stage::CollectGarbageSoon();
    }
    return true;
}

InstantiatePopup* PopupManager::GetInstantiatePopup(PopupType type) const {
    for (const Shown& shown : _shown)
        if (shown.isRegistered && shown.popup && shown.popup->GetPopupType() == type)
            return shown.popup;
    return nullptr;
}

bool PopupManager::IsMessageBoxUp() const {
    return std::ranges::any_of(_shown, [](const Shown& shown) {
        return shown.popup && shown.popup->GetPopupType() == PopupType::MessageBox && !shown.popup->IsClose();
    });
}

bool PopupManager::IsPopupUp() const {
    return std::ranges::any_of(_shown, [](const Shown& shown) { return shown.popup && !shown.popup->IsClose(); });
}

InstantiatePopup* PopupManager::GetLastInstantiatePopup() const {
    const auto last = std::find_if(_shown.rbegin(), _shown.rend(),
                                   [](const Shown& shown) { return shown.isRegistered && shown.popup.Get(); });
    return last == _shown.rend() ? nullptr : last->popup.Get();
}

AlwaysPopup* PopupManager::GetAlwaysPopup(PopupType type) const {
    if (!IsAlwaysPopupType(type))
        return nullptr;
    for (AlwaysPopup* popup : Stage::Surface().GetBehavioursInChildren<AlwaysPopup>())
        if (popup->GetPopupType() == type)
            return popup;
    return nullptr;
}

bool PopupManager::OnAOSBack() {
    if (IsShowInstantiatePopup())
        return OnAOSBackInGame();
    const auto quitOnYes = [](E_BUTTON_TYPE answer) {
        if (answer == E_BUTTON_TYPE::Yes)
            Application::Quit();
    };
    ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, quitOnYes, Terms::Get("exit_game"));
    return false;
}

bool PopupManager::OnAOSBackInGame() {
    InstantiatePopup* top = GetLastInstantiatePopup();
    if (!top || !top->IsUseOnAosBack() || IsShowLoadingUI())
        return false;
    top->ClosePopup();
    return true;
}

void PopupManager::ShowLoadingUI(bool lock) {
    Controller().ShowLoadingUI(true);
    _lockHide = lock;
}

void PopupManager::ShowLoadingUIWaitingForResponse(double seconds, bool spinner) {
    Controller().ShowLoadingUI(spinner);
    // A table process of the desktop edition keeps this time-out too, though there the answer that its lobby relays is
    // what ends the wait: a request that the lobby never answers, or one sent while the link was going, would
    // otherwise leave the overlay locking the window for good. Its OK starts no reconnect there (OnConfirmTimeout).
    Invoke(kResponseTimeout, seconds, [this] { Timeout(); });
}

void PopupManager::ShowLoadingUIWithTimeOut(double seconds) {
    Controller().ShowLoadingUI(true);
    After(seconds, [this] { HideLoadingNow(); });
}

void PopupManager::HideLoadingUI(bool force, double delay) {
    if (_lockHide && !force)
        return;
    After(delay, [this] {
        HideLoadingNow();
        _lockHide = false;
    });
}

bool PopupManager::IsShowLoadingUI() const {
    return _popupController && _popupController->IsShowLoadingUI();
}

void PopupManager::HideLoadingNow() {
    CancelInvoke(kResponseTimeout);
    if (_popupController)
        _popupController->HideLoadingUI();
}

void PopupManager::Timeout() {
    HideLoadingNow();
    ShowMessageBox(E_MESSAGEBOX_TYPE::OK, &PopupManager::OnConfirmTimeout, Terms::Get("network_delay_error"));
}

void PopupManager::OnConfirmTimeout(E_BUTTON_TYPE answer) {
    if (answer != E_BUTTON_TYPE::Ok)
        return;
    JQDebug::Log("OnConfirmTimeout", "Ok");
    NetworkManager& network = NetworkManager::Instance();
    // A table process has no link of its own to restore: its lobby does that.
    const DesktopLink* desktop = DesktopLink::Current();
    if (network.IsLsConnected() || (desktop && desktop->IsTableProcess()))
        return;
    JQDebug::Log("OnConfirmTimeout", "Try Reconnect");
    if (!Instance().GetInstantiatePopup(PopupType::Reconnect)) {
        network.isRelogin = true;
        Instance().ShowReconnectPopup(ReconnectPopupType::Reconnecting);
    }
}
