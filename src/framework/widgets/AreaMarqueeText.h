#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// A line that scrolls when it is wider than its area; its template is the kit's Marquee.
class AreaMarqueeText final : public Behaviour {
public:
    void SetText(const QString& text);
    // Starts over, for a text that was changed some other way.
    void UpdateAction();

    UI_FIELD(Label, textTarget);

private:
    void OnEnable() override { UpdateAction(); }
    void OnDisable() override { textTarget.StopTweens(); }
    Routine Loop_Marquee();
};
