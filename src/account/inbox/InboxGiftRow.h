#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/lobby/LobbyRecords.h"

#include <functional>

// What a gift shows: its icon, title and text, and whether it expires.
struct GiftLook {
    QString sprite; // "ATLAS/NAME": a kind's mark, or a merchandise's own picture by its name
    QString title;
    QString text;
    bool expires = true;
};
GiftLook LookOf(const _s_inbox_gitf_info& gift);

// One gift of the inbox (ui/Popup/Inbox/item_Inbox_Gift), with the time it has left counted down.
class gridItem_Inbox_GiftItem final : public Behaviour {
public:
    using OnAccept = std::function<void(const _s_inbox_gitf_info& gift)>;

    void Set(const _s_inbox_gitf_info& gift, OnAccept onAccept);

private:
    void Awake() override;
    void OnDisable() override { _countdown.Stop(); }
    Routine DoCountDown();

    UI_FIELD(Image, _imageGiftIcon);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textMessage);
    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Button, _buttonAccept);

    _s_inbox_gitf_info _listData;
    QDateTime _expireTime;
    OnAccept _onAccept;
    RoutineHandle _countdown;
};
