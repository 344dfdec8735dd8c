/*
 * Flies a board card from the dealer to its landing place, where TurnOver picks the flip; a flop
 * card that landed on the pile then slides to its own place.
 */
#include "table/core/cards/CommunityCard.h"

#include "boot/device/SoundManager.h"
#include "engine/Tween.h"

REGISTER_BEHAVIOUR(CommunityCard);

namespace {

constexpr double kFlightTime = 0.25;
constexpr double kSpreadDelay = 0.5;
constexpr double kSpreadTime = 0.5;
constexpr double kFlipSpeed = 500;
constexpr double kRiverFlipDelay = 0.1;
constexpr double kRiverFlipSpeed = 200;

} // namespace

void CommunityCard::Reset() {
    // Tweens stop first, or a running one would move the card away again.
    Root().StopTweens();
    Root().SetOffset({});
    Root().SetScale(1);
    CardBase::Reset();
}

void CommunityCard::PlayCardDealingAnimation(bool isShow, const Deal& deal) {
    // Puts the card at rest before its position is read as the landing; once SetPosition has run,
    // that would be the origin.
    Reset();
    // The pile is a place on the board, wherever the card that belongs there is just now.
    const QPointF landing = deal.pile ? deal.pile.Position() - deal.pile.Offset() : Root().Position();
    SetCard(deal.card._number, deal.card._suit, Face::Back);
    Root().SetScale(0.5);
    Root().SetPosition(deal.origin);
    Show(true);
    if (isShow)
        SoundManager::Instance().PlaySound(Sound::Deal);

    // The deal is captured by value, because the callback runs after this call has returned.
    const Tween motion =
        Animate(Root()).MoveTo(landing, kFlightTime).ScaleTo(1, kFlightTime).Call([this, deal] { TurnOver(deal); });
    if (deal.pile)
        motion.Delay(kSpreadDelay).OffsetTo({}, kSpreadTime, Ease::OutExpo);
}

void CommunityCard::TurnOver(const Deal& deal) {
    if (deal.rabbitHunting)
        SetCardFace(Face::Front);
    else if (deal.street == DataManager::Street::River)
        StartRotate(kRiverFlipDelay, kRiverFlipSpeed);
    else
        StartRotate(0, kFlipSpeed);
}
