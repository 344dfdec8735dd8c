#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"
#include "poker/Card.h"

// The view of one card; its template is the kit's CardView. Faces are drawn in the player's card design.
class CardBase : public Behaviour {
public:
    using Face = CardDefine::Face;
    using Number = CardDefine::Number;
    using Suit = CardDefine::Suit;

    Suit GetSuit() const { return _suit; }
    Number GetNumber() const { return _number; }
    Face GetFace() const { return _face; }
    // The value last given to SetCard.
    uint16_t GetCardValue() const { return _cardValue; }
    bool IsVaild() const { return _suit != Suit::None && _number != Number::None; }

    // Forgets the card and hides the view.
    virtual void Reset();
    void Show(bool show) const { SetActive(show); }
    // While shown, a selected card is framed and any other is grey. Hiding leaves the grey as it is.
    void ShowSelectEffect(bool show, bool select) const;
    void SetGrayColor(bool gray) const { _imageCard.Set("dimmed", gray); }
    int GetCardWidth() const { return static_cast<int>(Root().Size().width()); }
    // From the parent's centre.
    void SetPos(int x) const;

    // Takes the card without redrawing.
    void SetCard(uint16_t cardValue);
    void SetCard(Number number, Suit suit, Face face);
    void SetCardFace(Face face);
    // Shows the view with that card face up.
    void DisplayCard(uint16_t cardValue);
    void DisplayCard(Number number, Suit suit);
    void DisplayCardBack() const;
    // Draws the front, whichever side is up. After a change of design use RefreshImage, which keeps the side.
    void RefreshCardImage() const;
    void RefreshImage() const;

    // Turns the card from its back to its front, at `speed` degrees a second. A new flip replaces a running one.
    void StartRotate(double delay, double speed);

protected:
    void OnDisable() override;
    void StopRotate();

    UI_FIELD(Image, _imageCard);
    UI_OPTIONAL(Node, _imageSelectEffect);
    Suit _suit = Suit::None;
    Number _number = Number::None;
    Face _face = Face::Back;
    CardDefine::Variation _variationBack = CardDefine::Variation::Variation_1;
    uint16_t _cardValue = 0;

private:
    Routine DoStartRotate(double delay, double speed);

    RoutineHandle _flip;
    bool _rotate = false;
};
