/*
 * Runs the inbox window and hands each answer about gifts or notices on to the panel that keeps
 * that list. Showing the window resets the current tab, puts the gifts in front and asks for the
 * counts; from then on a tab's change goes through ShowPanel, which makes one panel visible and
 * hides the other. The panels load their own lists when they are made visible.
 */
#include "account/inbox/InBoxPopup.h"

#include "account/inbox/InboxPanel_Gift.h"
#include "account/inbox/InboxPanel_Message.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(InBoxPopup);

void InBoxPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    const auto bind = [this](const Toggle& tab, E_PANEL_TYPE type) {
        tab.OnChanged(this, [this, tab, type] {
            // A change to off, or to the tab already in front, is passed over: no click sound and
            // no second ShowPanel.
            if (tab.IsOn() && _panelType != type) {
                UIUtil::PlayClick();
                ShowPanel(type);
            }
        });
    };
    bind(_tabGift, E_PANEL_TYPE::GIFT);
    bind(_tabMessage, E_PANEL_TYPE::MESSAGE);
}

bool InBoxPopup::ShowPopup() {
    _panelType = E_PANEL_TYPE::Unknown;
    _tabGift.SetOn(true);
    // Called outright, so the gifts show even if the toggle was on already and reports no change.
    ShowPanel(E_PANEL_TYPE::GIFT);
    NetworkManager::Instance().lcs_P_InBox_Cnt_REQ();
    return InstantiatePopup::ShowPopup();
}

void InBoxPopup::ClosePopup() {
    // A repeated close ends here and does not ask for the counts again.
    if (IsClose())
        return;
    NetworkManager::Instance().lcs_P_InBox_Cnt_REQ();
    InstantiatePopup::ClosePopup();
}

void InBoxPopup::ShowPanel(E_PANEL_TYPE type) {
    _panelType = type;
    _giftPanel->SetVisible(type == E_PANEL_TYPE::GIFT);
    _messagePanel->SetVisible(type == E_PANEL_TYPE::MESSAGE);
}

void InBoxPopup::SetGiftAlram(int count) {
    UIUtil::ShowCountBadge(_textGiftAlarm, count);
}

void InBoxPopup::SetMessageAlram(int count) {
    UIUtil::ShowCountBadge(_textMessageAlarm, count);
}

void InBoxPopup::SetGiftList(const std::vector<_s_inbox_gitf_info>& gifts) {
    // The tab's badge keeps the server's count, as the notices' does: the gifts listed are only the pages loaded so
    // far, and counting them would show fewer than are waiting.
    _giftPanel->SetGiftList(gifts);
}

void InBoxPopup::GiftListFailed() {
    _giftPanel->ListFailed();
}

void InBoxPopup::SetReceiveGiftInfo(const _s_inbox_gitf_info& gift) {
    _giftPanel->SetReceiveGiftInfo(gift);
}

void InBoxPopup::ReceiveGift(const std::vector<_s_inbox_collect_info>& collected) {
    _giftPanel->ReceiveGift(collected);
}

void InBoxPopup::CollectRefused() {
    _giftPanel->CollectRefused();
}

void InBoxPopup::DeleteShowMessage(int32_t number) {
    _messagePanel->DeleteShowMessage(number);
}
