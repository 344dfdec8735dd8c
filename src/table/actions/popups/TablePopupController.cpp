/*
 * Keeps the popups open over one table in a list and takes each through its life: a template is
 * instantiated, given its kind, bag and host, listed, then shown. The ClosePopup that takes a kind
 * only asks the popup to close, while the one that takes a popup unlists and destroys it. Since a
 * kind counts as open for as long as it is listed, the list alone decides whether OpenPopup
 * refuses.
 */
#include "table/actions/popups/TablePopupController.h"

#include "engine/Stage.h"
#include "framework/JQDebug.h"
#include "protocol/EnumName.h"

REGISTER_BEHAVIOUR(TablePopupController);

namespace {

constexpr auto kLog = "TablePopupController";

} // namespace

TablePopup* TablePopupController::GetPopup(PopupType type) const {
    // The list holds weak references, so an entry whose popup is gone reads null and is passed
    // over.
    for (TablePopup* popup : _listPopupInstance)
        if (popup && popup->GetPopupType() == type)
            return popup;
    return nullptr;
}

TablePopup* TablePopupController::GetLastInstantiatePopup() const {
    return _listPopupInstance.empty() ? nullptr : _listPopupInstance.back().Get();
}

bool TablePopupController::OpenPopup(PopupType type, JQVariant bag) {
    if (IsShowPopup(type))
        return false;
    if (CreatePopup(type, std::move(bag)))
        return true;
    JQDebug::Log(kLog, "OpenPopup - popupItem is null [{0}]", EnumName(type));
    return false;
}

bool TablePopupController::CreatePopup(PopupType type, JQVariant bag) {
    const QString path = "Popup/" + bag.GetString("Object_path");
    if (!Templates::Exists(path))
        return false;

    const Node node = Instantiate(path, _goParent);
    if (auto* popup = node.GetBehaviour<TablePopup>()) {
        popup->SetPopupType(type);
        popup->SetParam(std::move(bag));
        popup->SetTablePopupController(this);
        // Listed before ShowPopup runs, so that code called from there already finds this kind
        // open and cannot open a second one.
        _listPopupInstance.emplace_back(popup);
        if (popup->ShowPopup())
            return true;
        // Kept, a popup that could not show itself would block its kind, and perhaps the back key, for good.
        ClosePopup(popup);
    }
    JQDebug::LogErr(kLog, "CreatePopup - {0} could not be shown", path);
    node.SetActive(false);
    node.Destroy();
    return false;
}

bool TablePopupController::ClosePopup(PopupType type) {
    TablePopup* popup = GetPopup(type);
    if (popup)
        popup->ClosePopup();
    return popup != nullptr;
}

bool TablePopupController::ClosePopup(TablePopup* item) {
    if (!item)
        return false;
    // The same pass drops entries whose popup no longer exists.
    std::erase_if(_listPopupInstance, [item](const TablePopup* popup) { return !popup || popup == item; });
    item->Destroy();
    return true;
}

void TablePopupController::CloseAllPopup(PopupType exception) {
    // Over a copy: closing runs callbacks, which may open and close popups.
    const std::vector<Weak<TablePopup>> open = _listPopupInstance;
    for (TablePopup* popup : open)
        if (popup && !popup->IsClose() && popup->GetPopupType() != exception)
            popup->ClosePopup();
}

void TablePopupController::CloseForBackground() {
    _isClosingForBackground = true;
    // Only one kind can be spared: with a buy-in and a rebuy both open, the rebuy closes.
    CloseAllPopup(IsShowPopup(PopupType::BuyIn) ? PopupType::BuyIn : PopupType::TournamentRebuy);
    _isClosingForBackground = false;
}

bool TablePopupController::OnAOSBack(int64_t gcKey, bool isClubHomeRingGame) {
    if (TablePopup* newest = GetLastInstantiatePopup()) {
        // A newest popup that ignores the key also shields the older ones: nothing closes and no
        // menu opens.
        if (!newest->IsUseOnAosBack())
            return false;
        newest->ClosePopup();
        return true;
    }
    if (isClubHomeRingGame)
        ShowTableMenuWithTimerPopup(gcKey);
    else
        ShowTableMenuPopup(gcKey);
    return false;
}
