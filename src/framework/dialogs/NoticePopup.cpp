#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/AlwaysPopup.h"

namespace {

// A notice board that a scene may place. The scene also supplies what it says.
class NoticePopup final : public AlwaysPopup {
public:
    NoticePopup() : AlwaysPopup(PopupType::Notice) {}

private:
    void Awake() override { _buttonClose.OnClick(this, &NoticePopup::OnClickClose); }

    void OnClickClose() {
        UIUtil::PlayClick();
        ClosePopup();
    }

    UI_FIELD(Button, _buttonClose);
};

} // namespace

REGISTER_BEHAVIOUR(NoticePopup);
