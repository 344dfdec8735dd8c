/*
 * Keeps a card's suit, number and face and draws the matching picture, front or back. SetCardFace
 * chooses between the two, and RefreshImage draws the current one again. StartRotate runs the turn
 * from back to front as a routine; _rotate tells OnDisable that a turn was cut short and has to be
 * finished at once.
 */
#include "table/core/cards/CardBase.h"

#include "boot/GameSettingManager.h"

REGISTER_BEHAVIOUR(CardBase);

void CardBase::Reset() {
    StopRotate();
    _suit = Suit::None;
    _number = Number::None;
    _face = Face::Back;
    SetGrayColor(false);
    ShowSelectEffect(false, false);
    Show(false);
}

// With show false the grey tint stays as it was, which is why Reset clears it separately.
void CardBase::ShowSelectEffect(bool show, bool select) const {
    _imageSelectEffect.SetActive(show && select);
    if (show)
        SetGrayColor(!select);
}

void CardBase::SetPos(int x) const {
    Root().SetLocalPosition({static_cast<double>(x), Root().LocalPosition().y()});
}

// Stores the value without drawing it, so that a subclass can choose its own picture, as
// MultiBtnCard does.
void CardBase::SetCard(uint16_t cardValue) {
    _cardValue = cardValue;
    _number = CardDefine::GetCardNumber(cardValue);
    _suit = CardDefine::GetCardSuit(cardValue);
}

void CardBase::SetCard(Number number, Suit suit, Face face) {
    _number = number;
    _suit = suit;
    SetCardFace(face);
}

void CardBase::SetCardFace(Face face) {
    _face = face;
    if (face == Face::Front)
        DisplayCard(_number, _suit);
    else
        DisplayCardBack();
}

void CardBase::DisplayCard(uint16_t cardValue) {
    DisplayCard(CardDefine::GetCardNumber(cardValue), CardDefine::GetCardSuit(cardValue));
}

void CardBase::DisplayCard(Number number, Suit suit) {
    _number = number;
    _suit = suit;
    _face = Face::Front;
    RefreshCardImage();
    _imageCard.SetActive(true);
    Show(true);
}

void CardBase::DisplayCardBack() const {
    _imageCard.SetSprite(CardDefine::GetCardBackImageFileName(_variationBack));
}

// A card without a suit or number has no front picture: its back shows rather than a blank.
void CardBase::RefreshCardImage() const {
    if (IsVaild())
        _imageCard.SetSprite(
            CardDefine::GetCardFrontImageFileName(_suit, _number, GameSettingManager::Instance().GetCardSetting()));
    else
        DisplayCardBack();
}

void CardBase::RefreshImage() const {
    _face == Face::Front ? RefreshCardImage() : DisplayCardBack();
}

void CardBase::StartRotate(double delay, double speed) {
    StopRotate();
    _rotate = true;
    _flip = StartRoutine(DoStartRotate(delay, speed));
    // On an inactive card the turn is skipped: _rotate is set by now, so OnDisable leaves the card
    // flat and face up.
    if (!IsActive())
        OnDisable();
}

void CardBase::StopRotate() {
    _flip.Stop();
    _rotate = false;
    _imageCard.SetFlip(0);
}

// A card that is hidden in mid-turn comes back flat and face up.
void CardBase::OnDisable() {
    if (!_rotate)
        return;
    StopRotate();
    _face = Face::Front;
    RefreshCardImage();
}

Routine CardBase::DoStartRotate(double delay, double speed) {
    if (delay > 0)
        co_await Seconds(delay);
    SetCardFace(Face::Back);
    for (double angle = 180; angle > 0;) {
        co_await NextFrame();
        // Speed is in degrees per second, and the angle stops at exactly 0: at 180, a frame of 0.1
        // seconds takes 180 to 162.
        angle = std::max(0.0, angle - Clock::UnscaledDelta() * speed);
        _imageCard.SetFlip(angle);
        // The picture changes once, when the card is edge-on or just past it.
        if (angle <= 90 && _face == Face::Back)
            SetCardFace(Face::Front);
    }
    _rotate = false;
}
