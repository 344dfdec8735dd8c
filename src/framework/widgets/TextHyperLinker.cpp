#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "engine/services/Desktop.h"
#include "framework/UIUtil.h"

// Opens the `url` of the kit's Link in the browser.
class TextHyperLinker final : public Behaviour {
    void Awake() override {
        Root().As<Button>().OnClick(this, [this] {
            UIUtil::PlayClick();
            OpenUrl(Root().Get("url").toString());
        });
    }
};
REGISTER_BEHAVIOUR(TextHyperLinker);
