#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"

// One stack of chips with its amount (ui/Table/felt/Chips.qml), which rests on the marker that it was made below.
class Chips final : public Behaviour {
public:
    int64_t GetAmount() const { return _amount; }
    bool IsMoving() const { return _isMoving; }
    void Show(bool show) const;
    void ShowText(bool show) const { _textChips.SetActive(show); }
    // Home, empty and hidden.
    void Reset();
    // An amount of 0 changes nothing unless the action, an _e_select_flag, is a call, bet, raise or all-in.
    void DisplayChips(int64_t amount, DataManager::MoneyType moneyType, uint32_t action = 0);
    void SetChipImage(DataManager::MoneyType moneyType) const;
    // Flies there without its amount, fades for as long again, and is then reset or destroyed.
    void Move(QPointF destination, double time, bool destroy);

private:
    UI_FIELD(Image, _imageChips);
    UI_FIELD(Label, _textChips);
    int64_t _amount = 0;
    bool _isMoving = false;
};

// The premium paid for the insurance of one pot.
class InsurancePremium final : public Behaviour {
public:
    void Show(bool show) const { SetActive(show); }
    // Always written as gold.
    void DisplayChips(int64_t amount) const;

private:
    UI_FIELD(Label, _textChips);
};
