#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The settings' account tab: how the player signed in, the linked e-mail address, coupon, web pages, support, logout.
// The first time it is seen after a login, it asks the server for the address.
class GameSettingPopupAccountTab final : public Behaviour {
public:
    // Shows whether an address is linked.
    void UpdateTab();

private:
    void Awake() override;
    void OnEnable() override;

    void ShowAccount();
    void OnClick(const Button& button, std::function<void()> action);

    UI_FIELD(Image, _imageLinkAccount);
    UI_FIELD(Label, _textLinkAccount);
    UI_FIELD(Label, _textUID);
    UI_FIELD(Label, _textBindEmailButton);
    UI_FIELD(Label, _textVersion);
    UI_FIELD(Button, _goBindEmail);
    UI_FIELD(Button, _goCoupon);
    UI_FIELD(Button, _buttonContactUs);
    UI_FIELD(Button, _buttonTerms);
    UI_FIELD(Button, _buttonPrivacyPolicy);
    UI_FIELD(Button, _buttonHomePage);
    UI_FIELD(Button, _buttonLogout);
};
