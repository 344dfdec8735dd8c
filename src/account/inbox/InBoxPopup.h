#pragma once

#include "account/inbox/InboxPanel_Gift.h"
#include "account/inbox/InboxPanel_Message.h"
#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "protocol/lobby/LobbyRecords.h"

// The player's inbox: gifts to collect and notices to read, a tab each with its own count. Each tab loads once for
// each opening, when it is first shown; the inbox opens on the gifts.
class InBoxPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

    // A badge for each tab, from the server's count.
    void SetGiftAlram(int count);
    void SetMessageAlram(int count);

    // The answers about gifts, which come from the login server.
    void SetGiftList(const std::vector<_s_inbox_gitf_info>& gifts);
    void GiftListFailed();
    void SetReceiveGiftInfo(const _s_inbox_gitf_info& gift);
    void ReceiveGift(const std::vector<_s_inbox_collect_info>& collected);
    void CollectRefused();

    // A notice deleted from its own popup leaves the list.
    void DeleteShowMessage(int32_t number);

private:
    enum class E_PANEL_TYPE { Unknown = -1, GIFT, MESSAGE };

    void Awake() override;
    void ShowPanel(E_PANEL_TYPE type);

    UI_FIELD(Toggle, _tabGift);
    UI_FIELD(Toggle, _tabMessage);
    UI_FIELD(InboxPanel_Gift, _giftPanel);
    UI_FIELD(InboxPanel_Message, _messagePanel);
    UI_FIELD(Label, _textGiftAlarm);
    UI_FIELD(Label, _textMessageAlarm);
    UI_FIELD(Button, _buttonClose);

    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
};
