/*
 * Plays a level-up over a seat: the player's own badge counts from the old level to the new one,
 * while another player's tag is placed over the given node. Switching the view off ends both,
 * whatever stage they have reached.
 */
#include "table/core/seats/LevelUpFX.h"

#include "boot/device/SoundManager.h"
#include "engine/Tween.h"

REGISTER_BEHAVIOUR(LevelUpFX);

namespace {

// Seconds. The table resets its seats about three seconds after a level-up, so the count has to be over by then.
constexpr double kCountDelay = 0.3;
// With the delay the count ends 1.5 seconds in; the number then stays for the hold time.
constexpr double kCountTime = 1.2;
constexpr double kHoldTime = 2;

} // namespace

void LevelUpFX::Play(bool isShow, int fromLevel, int toLevel, bool myPlayer, const Node& parent) {
    if (fromLevel == toLevel)
        return;
    Reset();
    SetActive(true);
    _goMyEffect.SetActive(myPlayer);
    _goOtherPlayerEffect.SetActive(!myPlayer);
    if (myPlayer)
        CountLevel(fromLevel, toLevel);
    else if (parent)
        _goOtherPlayerEffect.SetPosition(parent.Position());
    Root().PlayClip(myPlayer ? "MyLevelUp" : "OtherLevelUp");
    if (isShow)
        SoundManager::Instance().PlaySound(Sound::LevelUp);
}

void LevelUpFX::CountLevel(int fromLevel, int toLevel) {
    const auto show = [this](double level) {
        _textLevelValue.SetText(QString::number(qRound(level)));
        _textLevelValue.SetActive(true);
    };
    // The number stays hidden through the first delay, as Play has reset it and only the count
    // shows it.
    Animate(Root())
        .Delay(kCountDelay)
        .Value(fromLevel, toLevel, kCountTime, Ease::InOutQuad, show)
        .Delay(kHoldTime)
        .OnComplete([this] { Reset(); });
}

void LevelUpFX::OnDisable() {
    // Stopped first, so that no later step of the count shows the number again after the reset.
    Root().StopTweens();
    Root().StopClip("MyLevelUp");
    Root().StopClip("OtherLevelUp");
    Reset();
    _goMyEffect.SetActive(false);
    _goOtherPlayerEffect.SetActive(false);
}
