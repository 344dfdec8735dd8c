#include "lobby/shell/LobbyMenu.h"

#include "boot/AccountManager.h"
#include "engine/Tween.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "lobby/shell/WebPages.h"

REGISTER_BEHAVIOUR(LobbyMenu);

namespace {

// The items come and go one after another.
constexpr double kStagger = 0.05;
constexpr double kItemSeconds = 0.2;
constexpr double kItemFadeOutSeconds = 0.1;
constexpr QPointF kItemAway{80, 0};

} // namespace

void LobbyMenu::ShowAlarm(const Label& badge, int64_t count) {
    UIUtil::ShowCountBadge(badge, count);
}

void LobbyMenu::Awake() {
    // A store's reviewer sees neither the promotions nor the transfer of gold.
    if (GlobalFunction::isBlock) {
        const std::vector<Node> items = Items();
        items[1].SetActive(false);
        items.back().SetActive(false);
    }

    BindItem("Inbox", [] { PopupManager::Instance().ShowInboxPopup(); });
    BindItem("Notice", WebPages::ShowPromotions);
    BindItem("Message", [] { PopupManager::Instance().ShowUserMessagePopup(); });
    BindItem("Players", [] { PopupManager::Instance().ShowUserListPopup(); });
    BindItem("Ticketbox", [] { PopupManager::Instance().ShowTournamentTicketBoxPopup(); });
    BindItem("Setting", [] { PopupManager::Instance().ShowGameSettingPopup(); });
    Button(list_buttons.Find("btn_Transfer")).OnClick(this, &LobbyMenu::OnClick_Transfer);
    btn_Back.OnClick(this, &LobbyMenu::CloseMenu);
}

void LobbyMenu::BindItem(const char* key, void (*open)()) {
    Button(list_buttons.Find(QString("btn_") + key)).OnClick(this, [this, open] {
        UIUtil::PlayClick();
        open();
        CloseMenu();
    });
}

void LobbyMenu::OnClick_Transfer() {
    UIUtil::PlayClick();
    if (AccountManager::Instance().level < DataManager::GoldTransferLevel) {
        const QString reason = Terms::Format("transfer_lv_limit", DataManager::GoldTransferLevel);
        return PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, reason);
    }
    PopupManager::Instance().ShowMenuTransferPopup();
    CloseMenu();
}

std::vector<Node> LobbyMenu::Items() const {
    std::vector<Node> items = list_buttons.Children();
    std::erase_if(items, [](const Node& item) { return !item.IsActiveSelf(); });
    return items;
}

double LobbyMenu::SlideSeconds() const {
    return static_cast<double>(Items().size()) * kStagger + kItemSeconds;
}

void LobbyMenu::OpenMenu() {
    _isOpen = true;
    SetActive(true);
    // The panel shows with the menu; only its items fade in, each from its own delay.
    group_Root.SetInteractable(true);
    Animate(btn_Back).FadeTo(1, SlideSeconds(), Ease::OutSine);

    double delay = 0;
    for (const Node& item : Items()) {
        item.SetAlpha(0);
        item.SetOffset(kItemAway);
        Animate(item).Delay(delay).FadeTo(1, kItemSeconds, Ease::OutSine).OffsetTo({}, kItemSeconds, Ease::OutSine);
        delay += kStagger;
    }
}

void LobbyMenu::CloseMenu() {
    if (!std::exchange(_isOpen, false))
        return;
    group_Root.SetInteractable(false);
    Animate(btn_Back).FadeTo(0, SlideSeconds(), Ease::OutSine).OnComplete([this] { SetActive(false); });

    const std::vector<Node> items = Items();
    double delay = static_cast<double>(items.size()) * kStagger;
    for (const Node& item : items) {
        Animate(item)
            .Delay(delay)
            .FadeTo(0, kItemFadeOutSeconds, Ease::OutSine)
            .OffsetTo(kItemAway, kItemSeconds, Ease::InSine);
        delay -= kStagger;
    }
}
