#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The side menu, which slides in over the lobby and is hidden at rest.
class LobbyMenu final : public Behaviour {
public:
    void OpenMenu();
    void CloseMenu();

    void SetInboxAlarm(int count) const { ShowAlarm(_textInboxAlarm, count); }
    void SetMessageAlarm(int count) const { ShowAlarm(_textMessageCount, count); }
    // A badge is hidden below 1, and reads "99+" above 99.
    static void ShowAlarm(const Label& badge, int64_t count);

private:
    void Awake() override;

    void BindItem(const char* key, void (*open)());
    void OnClick_Transfer();
    std::vector<Node> Items() const;
    double SlideSeconds() const;

    UI_FIELD(Button, btn_Back);
    UI_FIELD(Node, group_Root);
    UI_FIELD(Node, list_buttons);
    UI_FIELD(Label, _textInboxAlarm);
    UI_FIELD(Label, _textMessageCount);
    bool _isOpen = false;
};
