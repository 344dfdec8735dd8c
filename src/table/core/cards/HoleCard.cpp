/*
 * Flies one card face down from the dealer to its place in a hand, and puts it back at rest when
 * the flight ends or is cut short.
 */
#include "table/core/cards/HoleCard.h"

#include "boot/device/SoundManager.h"
#include "engine/Tween.h"

REGISTER_BEHAVIOUR(HoleCard);

namespace {

constexpr double kFlightTime = 0.25;

} // namespace

void HoleCard::Reset() {
    ResetPosition();
    CardBase::Reset();
    DisplayCardBack();
}

void HoleCard::ResetPosition() {
    Root().StopTweens();
    Root().SetOffset({});
    Root().SetScale(1);
    // A flight cut short during its delay would otherwise leave the image switched off.
    _imageCard.SetActive(true);
}

void HoleCard::PlayCardDealingAnimation(bool isShow, QPointF origin, double delay, std::function<void()> onDealingEnd) {
    Reset();
    const QPointF end = Root().Position();
    Root().SetPosition(origin);
    _imageCard.SetActive(false);
    Show(true);
    // A card without delay makes no sound, such as the first of a round.
    if (isShow && delay != 0)
        SoundManager::Instance().PlaySound(Sound::Deal);

    Animate(Root())
        .Delay(delay)
        .Call([this] { _imageCard.SetActive(true); })
        .MoveTo(end, kFlightTime)
        .OnComplete([this, onDealingEnd = std::move(onDealingEnd)] {
            ResetPosition();
            // Called without a test, so the callback must not be empty.
            onDealingEnd();
        });
}
