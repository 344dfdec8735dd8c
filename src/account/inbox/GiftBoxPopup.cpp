#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/AlwaysPopup.h"

namespace {

// A box that a scene may place to say that gifts are waiting; what it says is its template's.
class GiftBoxPopup final : public AlwaysPopup {
public:
    GiftBoxPopup() : AlwaysPopup(PopupType::GiftBox) {}

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Button, _buttonClose);
};

} // namespace

REGISTER_BEHAVIOUR(GiftBoxPopup);
