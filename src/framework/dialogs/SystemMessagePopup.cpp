#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

// A message with no button, which the player cannot dismiss. With a play time of 0 it stays until code closes it.
class SystemMessagePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        NoUseOnAosBack();
        _textMsg.SetText(GetParam().GetString("message"));
        _countdown.Stop();
        if (const double playTime = GetParam().Get("PlayTime", 0.0); playTime > 0)
            _countdown = After(playTime + kExtraSeconds, [this] { ClosePopup(); });
        return InstantiatePopup::ShowPopup();
    }

private:
    static constexpr double kExtraSeconds = 1;

    UI_FIELD(Label, _textMsg);

    RoutineHandle _countdown;
};

} // namespace

REGISTER_BEHAVIOUR(SystemMessagePopup);
