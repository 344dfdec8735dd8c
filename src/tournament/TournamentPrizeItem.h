#pragma once

// One prize of a tournament screen (a result, a ranking, the entries, the payouts, a leaderboard): the mark of its
// kind and its amount, or the name of a ticket or goods. Template: Popup/Tournament/TournamentPrize.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/WireEnums.h"

class TournamentPrizeItem final : public Behaviour {
public:
    // Gold, club chips and reward points are hundredths, of which reward points show whole ones only; jewels and
    // tickets are whole counts. A ticket reads its name, " X " and the count in bare digits. The name, from the server,
    // is plain text.
    // A bubble prize carries its own mark. A cell that has room for a ticket's name across the row writes a name of
    // up to 25 characters there.
    //
    // A kind that the client does not know leaves the cell as the row left it, hidden: shown, it would read the
    // amount of whichever row had the cell before.
    void SetPrizeItem(_e_currency currency, int64_t amount, const QString& name, bool isBubble);

    // A prize whose text its screen has written, beside the mark of its kind ("gold", "jewel", "ticket"...).
    void SetMarkedText(const QString& mark, const QString& text);

    // The colour of the text, for a row that colours all its texts alike.
    void SetTextColor(const QString& color);

private:
    void ShowMark(const char* mark);

    UI_FIELD(Image, _imageMark);
    UI_FIELD(Label, _textPrize);
    UI_FIELD(Node, _goBubble);
    UI_OPTIONAL(Label, _textCenterTicket);
};

// The prizes of a paid place: the first, and the second or the added money, which takes the second cell.
template <class Prize>
bool HasTwoPrizes(const Prize& prize) {
    return prize.curreny_1_Cnt != 0 && (prize.curreny_2_Cnt != 0 || prize.moneyAdd_Cnt != 0);
}

template <class Prize>
bool PaysPrizes(const Prize& prize) {
    return prize.curreny_1_Cnt != 0 || prize.curreny_2_Cnt != 0;
}

// Hides both cells, then shows what the place wins. The added money is never a bubble prize.
template <class Prize>
void ShowPlacePrizes(TournamentPrizeItem& first, TournamentPrizeItem& second, const Prize& prize, bool isBubble) {
    first.SetActive(false);
    second.SetActive(false);
    if (prize.curreny_1_Cnt != 0)
        first.SetPrizeItem(prize.curreny_1, prize.curreny_1_Cnt, prize.curreny_1_name, isBubble);
    if (prize.curreny_2_Cnt != 0)
        second.SetPrizeItem(prize.curreny_2, prize.curreny_2_Cnt, prize.curreny_2_name, isBubble);
    if (prize.moneyAdd_Cnt != 0)
        second.SetPrizeItem(_e_currency(prize.moneyAdd), prize.moneyAdd_Cnt, {}, false);
}
