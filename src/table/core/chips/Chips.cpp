/*
 * Shows an amount as a stack of chips and flies the stack away, after which it is reset for the
 * next use or destroyed. DisplayChips and Move are tied by _isMoving, which Move sets and Reset
 * alone clears. The premium has only a label, so it needs neither.
 */
#include "table/core/chips/Chips.h"

#include "engine/Tween.h"
#include "framework/text/MoneyText.h"
#include "protocol/TableEnums.h"

REGISTER_BEHAVIOUR(Chips);
REGISTER_BEHAVIOUR(InsurancePremium);

void Chips::Show(bool show) const {
    // Move fades the image to 0, so a stack shown again must get its full alpha back.
    _imageChips.SetAlpha(1);
    SetActive(show);
}

void Chips::Reset() {
    Root().StopTweens();
    Root().SetOffset({});
    _amount = 0;
    _isMoving = false;
    Show(false);
}

void Chips::DisplayChips(int64_t amount, DataManager::MoneyType moneyType, uint32_t action) {
    constexpr uint32_t kNeedsNoChips =
        CO_BTN_ANTE | CO_BTN_SMALL | CO_BTN_BIG | CO_BTN_POST | CO_BTN_CHECK | CO_BTN_FOLD;
    if (amount == 0 && (action & ~kNeedsNoChips) == 0)
        return;
    if (_isMoving)
        Reset();
    // The new amount is stored and compared with the old: a repeated 50 is written again without
    // the clip.
    const bool grows = std::exchange(_amount, amount) != amount;
    _textChips.SetText(GlobalFunction::DisplayChipText(amount, moneyType));
    ShowText(true);
    Show(true);
    if (grows)
        Root().PlayClip("Drop");
}

void Chips::SetChipImage(DataManager::MoneyType moneyType) const {
    _imageChips.SetSprite(moneyType == DataManager::MoneyType::Club_Chip ? "club_chip" : "chip");
}

void Chips::Move(QPointF destination, double time, bool destroy) {
    _isMoving = true;
    ShowText(false);
    Show(true);
    Animate(Root())
        .MoveTo(destination, time, Ease::OutExpo)
        .Then()
        .On(_imageChips)
        .FadeTo(0, time)
        .OnComplete([this, destroy] { destroy ? Destroy() : Reset(); });
}

void InsurancePremium::DisplayChips(int64_t amount) const {
    _textChips.SetText(GlobalFunction::DisplayChipText(amount, DataManager::MoneyType::Gold));
}
