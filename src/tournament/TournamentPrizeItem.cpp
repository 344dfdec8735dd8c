#include "tournament/TournamentPrizeItem.h"

#include "boot/DataManager.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(TournamentPrizeItem);

namespace {

// The mark of each kind that has one; goods show an icon instead.
const char* MarkOf(_e_currency currency) {
    switch (currency) {
    case _e_currency::gold: return "gold";
    case _e_currency::reword_point: return "reward_point";
    case _e_currency::vt_chip: return "club_chip";
    case _e_currency::jewel: return "jewel";
    case _e_currency::ticket: return "ticket";
    default: return nullptr;
    }
}

} // namespace

QString TournamentPrizeItem::PrizeText(_e_currency currency, int64_t amount, const QString& name) {
    using MoneyType = DataManager::MoneyType;
    switch (currency) {
    case _e_currency::gold:
    case _e_currency::reword_point: return GlobalFunction::DisplayChipText(amount, MoneyType::Gold);
    case _e_currency::vt_chip: return GlobalFunction::DisplayChipText(amount, MoneyType::Club_Chip);
    case _e_currency::jewel: return GlobalFunction::GroupDigits(amount);
    case _e_currency::ticket:
        return name.isEmpty() ? "x" + GlobalFunction::GroupDigits(amount)
               : amount > 1   ? name + " x" + GlobalFunction::GroupDigits(amount)
                              : name;
    default: return name.isEmpty() ? GlobalFunction::GroupDigits(amount) : name;
    }
}

void TournamentPrizeItem::SetPrizeItem(_e_currency currency, int64_t amount, const QString& name, bool isBubble) {
    const char* mark = MarkOf(currency);
    _imageMark.SetActive(mark != nullptr);
    if (mark)
        _imageMark.SetSprite(mark);
    _iconGoods.SetActive(mark == nullptr);
    _textPrize.SetText(PrizeText(currency, amount, name));
    _goBubble.SetActive(isBubble);
    SetActive(true);
}
