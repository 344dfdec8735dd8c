/*
 * Fills six labels with their explanation terms each time the popup is shown, and closes on its
 * button.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

// What the six shares of the statistics mean.
class ProfileExplanationPopup final : public InstantiatePopup {
    UI_FIELD(Label, _textVPIP);
    UI_FIELD(Label, _textPER);
    UI_FIELD(Label, _textCBet);
    UI_FIELD(Label, _text3Bet);
    UI_FIELD(Label, _textWTSD);
    UI_FIELD(Label, _textWMSD);
    UI_FIELD(Button, _buttonClose);

    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    bool ShowPopup() override {
        SoundManager::Instance().PlaySound(Sound::Popup);
        // The pairs hold copies of the labels, so this relies on a copy addressing the same label
        // on screen. A further statistic needs both a field above and a pair here.
        const std::pair<Label, const char*> texts[] = {
            {_textVPIP, "profile_explanation1"}, {_textPER, "profile_explanation2"},
            {_textCBet, "profile_explanation3"}, {_text3Bet, "profile_explanation4"},
            {_textWTSD, "profile_explanation5"}, {_textWMSD, "profile_explanation6"}};
        for (const auto& [label, term] : texts)
            label.SetTerm(term);
        // The labels have their terms before the base class shows the popup.
        return InstantiatePopup::ShowPopup();
    }
};

REGISTER_BEHAVIOUR(ProfileExplanationPopup);
