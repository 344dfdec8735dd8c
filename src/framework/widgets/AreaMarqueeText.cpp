#include "framework/widgets/AreaMarqueeText.h"

#include "engine/Tween.h"

REGISTER_BEHAVIOUR(AreaMarqueeText);

namespace {

constexpr double kStartDelay = 0.5;
constexpr double kMarqueeTime = 3;
constexpr double kEndDelay = 0.5;

} // namespace

void AreaMarqueeText::SetText(const QString& text) {
    // Rows are filled again on every push, which must not keep the same title from ever reaching its end.
    if (textTarget.Text() == text)
        return;
    textTarget.SetText(text);
    UpdateAction();
}

void AreaMarqueeText::UpdateAction() {
    StopAllRoutines();
    textTarget.StopTweens();
    StartRoutine(Loop_Marquee());
}

Routine AreaMarqueeText::Loop_Marquee() {
    for (;;) {
        textTarget.SetOffset({});
        co_await Seconds(kStartDelay);
        // Measured after the wait, when a layout has given the area its width.
        const QPointF end(Root().Size().width() - textTarget.PreferredWidth(), 0);
        if (end.x() >= 0)
            co_return;
        Animate(textTarget).OffsetTo(end, kMarqueeTime, Ease::Linear);
        co_await Seconds(kMarqueeTime + kEndDelay);
    }
}
