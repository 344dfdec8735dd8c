/*
 * Copies a title and a body from the popup's parameters into two labels before the base class
 * shows it; the close button clicks and closes, and nothing is reported back to whoever opened it.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

// A titled text that explains something.
class GuidePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        _textTitle.SetText(GetParam().GetString("Title"));
        _textBody.SetText(GetParam().GetString("Body"));
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textBody);
    UI_FIELD(Button, _buttonClose);
};

} // namespace

REGISTER_BEHAVIOUR(GuidePopup);
