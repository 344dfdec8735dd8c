#pragma once

// One prize, as every tournament screen shows it (results, rankings, payouts, leaderboards): the mark of its kind and
// its amount, or the name of a ticket or goods. Template: Popup/Tournament/TournamentPrize.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/WireEnums.h"

class TournamentPrizeItem final : public Behaviour {
public:
    // Gold, club chips and reward points are hundredths; jewels and tickets whole counts. The name, from the server,
    // is plain text. A bubble prize carries its own mark.
    void SetPrizeItem(_e_currency currency, int64_t amount, const QString& name, bool isBubble);

    // The text alone, for screens that write a prize into a sentence.
    static QString PrizeText(_e_currency currency, int64_t amount, const QString& name);

private:
    UI_FIELD(Image, _imageMark);
    UI_FIELD(Icon, _iconGoods);
    UI_FIELD(Label, _textPrize);
    UI_FIELD(Node, _goBubble);
};
