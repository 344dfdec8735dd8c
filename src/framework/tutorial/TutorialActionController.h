#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <QRectF>

// One step of a tour (ui/Popup/Tutorial/TourStep.qml). It names the widgets to light up, so the spotlight follows the
// screens as they change.
class TutorialPageTemplate final : public Behaviour {
public:
    // On the design surface. Empty for a step that points at nothing.
    QRectF GetSpotlightArea() const;
    QString GetContextID() const { return Root().Get("term").toString(); }
};

// The text box that points at the spotlight. Its template chooses the side and places the arrow.
class SnapTextBox final : public Behaviour {
public:
    void SetInfos(const TutorialPageTemplate& page, bool noButtons) const;
    void StartAction();
    void EndAction();
    // Only the fade, for a box that steps aside and comes back as it was.
    void Show_FadeIn();
    void Hide_FadeOut();

    UI_FIELD(Button, btn_Skip);
    UI_FIELD(Button, btn_Left);
    UI_FIELD(Button, btn_Right);

private:
    UI_FIELD(Label, text_Context);
    UI_FIELD(Node, rect_Bottom);
};

// Plays the coming and going of the spotlight and the text box. Each call ends the sequence before it.
class TutorialActionController final : public Behaviour {
public:
    SnapTextBox& TextBox() const { return *snapTextBox; }

    // The delay lets the screen below come to rest before the spotlight is placed.
    void SetOpen(TutorialPageTemplate* page, double delay, bool noButtons);
    void ActionHide(std::function<void()> onHidden);
    // Fades the spotlight and the box out of the way of a question, and back. A sequence on its way goes on.
    void Dim();
    void Undim();
    void Hide();
    // Dark, and with no box.
    void Reset();

private:
    Routine DoOpen(Weak<TutorialPageTemplate> page, double delay, bool noButtons);
    Routine DoHide(std::function<void()> onHidden);
    void FadeSpotlight(double light, double seconds);

    UI_FIELD(Node, spotlightArea);
    UI_FIELD(SnapTextBox, snapTextBox);

    RoutineHandle _sequence;
};
