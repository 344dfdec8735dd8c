#include "boot/device/SoundManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "engine/services/Desktop.h"

// Opens the `url` of the kit's Link in the browser.
class TextHyperLinker final : public Behaviour {
    void Awake() override {
        Root().As<Button>().OnClick(this, [this] {
            SoundManager::Instance().PlaySound(Sound::Click);
            OpenUrl(Root().Get("url").toString());
        });
    }
};
REGISTER_BEHAVIOUR(TextHyperLinker);
