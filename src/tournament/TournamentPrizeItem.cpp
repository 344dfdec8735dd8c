#include "tournament/TournamentPrizeItem.h"

#include "boot/DataManager.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(TournamentPrizeItem);

namespace {

// The mark of each kind that has one; goods show their name alone.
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

// Longer ticket names go beside the ticket's mark.
constexpr qsizetype kCentredTicketLength = 25;

// Amounts of gold, club chips and jewels are drawn in the prize colour, the name of a ticket or of goods in the kit's
// gold; reward points keep the colour that the cell has.
QString ColorOf(_e_currency currency) {
    switch (currency) {
    case _e_currency::gold:
    case _e_currency::vt_chip:
    case _e_currency::jewel: return "#FFF578";
    case _e_currency::ticket:
    case _e_currency::merchandise: return "gold";
    default: return {};
    }
}

// The text of a prize; empty for a kind that the client does not know.
QString PrizeText(_e_currency currency, int64_t amount, const QString& name) {
    using MoneyType = DataManager::MoneyType;
    switch (currency) {
    case _e_currency::gold: return GlobalFunction::DisplayChipText(amount, MoneyType::Gold);
    case _e_currency::vt_chip: return GlobalFunction::DisplayChipText(amount, MoneyType::Club_Chip);
    case _e_currency::reword_point: return GlobalFunction::GroupDigits(amount / 100);
    case _e_currency::jewel: return GlobalFunction::GroupDigits(amount);
    case _e_currency::ticket: return name + " X " + QString::number(amount);
    case _e_currency::merchandise: return name;
    default: return {};
    }
}

} // namespace

void TournamentPrizeItem::ShowMark(const char* mark) {
    _imageMark.SetActive(mark != nullptr);
    if (mark)
        _imageMark.SetSprite(mark);
}

void TournamentPrizeItem::SetPrizeItem(_e_currency currency, int64_t amount, const QString& name, bool isBubble) {
    if (MarkOf(currency) == nullptr && currency != _e_currency::merchandise)
        return;
    const QString text = PrizeText(currency, amount, name);
    const bool isCentred = currency == _e_currency::ticket && _textCenterTicket && name.size() <= kCentredTicketLength;
    if (_textCenterTicket) {
        _textCenterTicket.SetActive(isCentred);
        _textCenterTicket.SetText(isCentred ? text : QString());
    }
    _textPrize.SetActive(!isCentred);
    if (isCentred) {
        _imageMark.SetActive(false);
    } else {
        ShowMark(MarkOf(currency));
        _textPrize.SetText(text);
        if (const QString color = ColorOf(currency); !color.isEmpty())
            _textPrize.SetColor(color);
    }
    _goBubble.SetActive(isBubble);
    SetActive(true);
}

void TournamentPrizeItem::SetMarkedText(const QString& mark, const QString& text) {
    if (_textCenterTicket)
        _textCenterTicket.SetActive(false);
    _imageMark.SetActive(true);
    _imageMark.SetSprite(mark);
    _textPrize.SetActive(true);
    _textPrize.SetText(text);
    _goBubble.SetActive(false);
    SetActive(true);
}

void TournamentPrizeItem::SetTextColor(const QString& color) {
    _textPrize.SetColor(color);
    if (_textCenterTicket)
        _textCenterTicket.SetColor(color);
}
