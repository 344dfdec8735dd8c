/*
 * Runs the spotlight and the text box of a tour through timed routines, with _sequence holding the
 * one in progress. SetOpen and ActionHide replace it, Hide and Reset stop it, and Dim and Undim
 * leave it alone. Opening measures the page's targets, lights them and then brings in the box;
 * hiding goes the other way round and ends in a callback.
 */
#include "framework/tutorial/TutorialActionController.h"

#include "engine/Stage.h"
#include "engine/Tween.h"

REGISTER_BEHAVIOUR(TutorialPageTemplate);
REGISTER_BEHAVIOUR(SnapTextBox);
REGISTER_BEHAVIOUR(TutorialActionController);

namespace {

constexpr double kShort = 0.3;
constexpr double kLong = 0.5;
constexpr double kHiddenBoxScale = 0.7;

} // namespace

QRectF TutorialPageTemplate::GetSpotlightArea() const {
    QRectF area;
    for (const QString& path : Root().Get("targets").toStringList()) {
        const Node target = Stage::Surface().Find(path);
        if (!target) {
            qWarning("The tour points at %s, which is not on screen", qPrintable(path));
            continue;
        }
        QRectF bounds({}, target.Size());
        // Position is taken as the widget's centre, so the rectangle is placed by its centre, not
        // its corner.
        bounds.moveCenter(target.Position());
        area |= bounds;
    }
    // Trims from the bottom: a joined area 900 high with a maxHeight of 600 loses its lower 300.
    area.setHeight(std::min(area.height(), Root().Get("maxHeight").toDouble()));
    return area;
}

void SnapTextBox::SetInfos(const TutorialPageTemplate& page, bool noButtons) const {
    text_Context.SetTerm(page.GetContextID());
    rect_Bottom.SetActive(!noButtons);
}

void SnapTextBox::StartAction() {
    SetActive(true);
    Root().SetInteractable(true);
    Animate(Root()).ScaleTo(1, kLong, Ease::OutBack).FadeTo(1, kShort, Ease::OutSine);
}

void SnapTextBox::EndAction() {
    Root().SetInteractable(false);
    // The box stays active until the animation completes; switching it off sooner would cut the
    // fade short.
    Animate(Root()).ScaleTo(kHiddenBoxScale, kLong, Ease::OutSine).FadeTo(0, kShort, Ease::OutSine).OnComplete([this] {
        SetActive(false);
    });
}

void SnapTextBox::Show_FadeIn() {
    SetActive(true);
    Root().SetInteractable(true);
    Animate(Root()).FadeTo(1, kShort, Ease::OutSine);
}

void SnapTextBox::Hide_FadeOut() {
    Root().SetInteractable(false);
    Animate(Root()).FadeTo(0, kShort, Ease::OutSine).OnComplete([this] { SetActive(false); });
}

void TutorialActionController::SetOpen(TutorialPageTemplate* page, double delay, bool noButtons) {
    _sequence.Stop();
    _sequence = StartRoutine(DoOpen(page, delay, noButtons));
}

// onHidden is dropped uncalled if another sequence, Hide or Reset comes first.
void TutorialActionController::ActionHide(std::function<void()> onHidden) {
    _sequence.Stop();
    _sequence = StartRoutine(DoHide(std::move(onHidden)));
}

void TutorialActionController::Dim() {
    FadeSpotlight(0, kShort);
    snapTextBox->Hide_FadeOut();
}

void TutorialActionController::Undim() {
    FadeSpotlight(1, kLong);
    snapTextBox->Show_FadeIn();
}

void TutorialActionController::Hide() {
    _sequence.Stop();
    FadeSpotlight(0, kShort);
    snapTextBox->EndAction();
}

void TutorialActionController::Reset() {
    _sequence.Stop();
    // Tweens stop before the values are set, or a running one would write over them.
    spotlightArea.StopTweens();
    spotlightArea.Set("light", 0);
    const Node& box = snapTextBox->Root();
    box.StopTweens();
    box.SetActive(false);
    box.SetAlpha(0);
    box.SetScale(kHiddenBoxScale);
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine TutorialActionController::DoOpen(Weak<TutorialPageTemplate> page, double delay, bool noButtons) {
    co_await Seconds(delay);
    spotlightArea.Set("area", page->GetSpotlightArea());
    snapTextBox->SetInfos(*page, noButtons);
    FadeSpotlight(1, kLong);
    co_await Seconds(kShort);
    snapTextBox->StartAction();
}

Routine TutorialActionController::DoHide(std::function<void()> onHidden) {
    snapTextBox->EndAction();
    co_await Seconds(kShort);
    FadeSpotlight(0, kShort);
    // The box starts to leave at 0, the light at 0.3, and the callback runs at 0.8 seconds, when
    // both have had time to end.
    co_await Seconds(kLong);
    _sequence = {}; // the callback starts the next sequence, which must not stop this one under it
    onHidden();
}

void TutorialActionController::FadeSpotlight(double light, double seconds) {
    // Starts from the present light, so a fade that follows an unfinished one doesn't jump.
    Animate(spotlightArea)
        .Value(spotlightArea.Get("light").toDouble(), light, seconds, Ease::OutSine,
               [this](double value) { spotlightArea.Set("light", value); });
}
