#include "table/core/cards/HoleCard.h"

#include "boot/device/SoundManager.h"
#include "engine/Tween.h"

REGISTER_BEHAVIOUR(HoleCard);

namespace {

constexpr double kFlightTime = 0.25;
constexpr double kWidthInDeck = 44;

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
    _imageCard.SetActive(true);
}

void HoleCard::PlayCardDealingAnimation(bool isShow, QPointF origin, const Node& destination, double delay,
                                        std::function<void()> onDealingEnd) {
    Reset();
    const Node& target = destination ? destination : Root();
    const QPointF end = target.Position();
    const double width = Root().Size().width();
    Root().SetScale(kWidthInDeck / width);
    Root().SetPosition(origin);
    _imageCard.SetActive(false);
    Show(true);
    if (isShow && delay != 0)
        SoundManager::Instance().PlaySound(Sound::Deal);

    Animate(Root())
        .Delay(delay)
        .Call([this] { _imageCard.SetActive(true); })
        .MoveTo(end, kFlightTime)
        .ScaleTo(target.Size().width() / width, kFlightTime)
        .OnComplete([this, onDealingEnd = std::move(onDealingEnd)] {
            ResetPosition();
            onDealingEnd();
        });
}
