// The history rows of Hold'em and Omaha hands.
#include "engine/services/Terms.h"
#include "table/actions/history/HistoryRow.h"
#include "table/core/cards/CardSlots.h"

// The heading of a street.
class gridItem_HandHistory_TurnInfo final : public HistoryRow {
    // Private in these rows: the popup knows them as HistoryRow and calls this through the public
    // virtual there.
    void UpdateInfo(const HandHistoryParser& line, int) override {
        _textNick.SetText(line.GetNickname());
        _textTurn.SetText(line.GetTurnState());
        // The pot is nobody's gain or loss, so it is set plainly, without ShowMoney, and the label
        // keeps the colour it has.
        _textChangeMoney.SetText(line.GetPotMoney());
        ShowHoleCards(_handCard, line.GetHandCard());
        ShowCards(_comCard, line.GetComCard(), SpareSlots::Backs);
    }

    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textTurn);
    UI_FIELD(Label, _textChangeMoney);
    UI_FIELDS(CardBase, _handCard);
    UI_FIELDS(CardBase, _comCard);
};

// One action.
class gridItem_HandHistory_UserInfo_Detail final : public HistoryRow {
    // Bet and stack are coloured by owner and not by sign, so that the player's own actions can be
    // told from the others' at a glance.
    void UpdateInfo(const HandHistoryParser& line, int) override {
        ShowOwned(_textNick, line.GetNickname(), line);
        ShowOwned(_textBetMoney, line.GetBetMoney(), line);
        ShowOwned(_textBuyInMoney, line.GetBuyInMoney(), line);
        _textPosition.SetText(line.GetSeatType());
        // The value is the name of an image and goes to the sprite; as a label's text it would
        // show that raw name.
        _imageAction.Set("sprite", line.GetActionType());
    }

    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textPosition);
    UI_FIELD(Label, _textBetMoney);
    UI_FIELD(Label, _textBuyInMoney);
    UI_FIELD(Node, _imageAction);
};

// An insurance that was bought.
class gridItem_HandHistory_Insurance_Detail final : public HistoryRow {
    // A premium of 500 on 8 outs at odds of 4 reads "500(outs: 8, odds: 4)", with the two words
    // taken from the terms.
    void UpdateInfo(const HandHistoryParser& line, int) override {
        ShowOwned(_textNick, line.GetNickname(), line);
        // The parenthesis that the line opens is closed again: left open, the line would read as cut off.
        _textPremium.SetText(Format("{0}({1}: {2}, {3}: {4})", line.GetPremium(), Terms::Get("hh_outs"),
                                    line.GetOutsCount(), Terms::Get("hh_odds"), line.GetOdds()));
        // The mandatory-premium text stays as the row has it.
    }

    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textPremium);
    UI_FIELD(Label, _texMandatoryPremium);
};

// A player's result, or that of their first run.
class gridItem_HandHistory_UserInfo final : public HistoryRow {
    void UpdateInfo(const HandHistoryParser& line, int) override {
        ShowOwned(_textNick, line.GetNickname(), line);
        ShowOwned(_textHand, line.GetHand(), line);
        // Coloured by the amount, whoever's line it is, while name and hand go by the owner: an
        // opponent's "-300" takes the minus colour, and "0" the plus colour.
        ShowMoney(_textChangeMoney, line.GetChangeMoney());
        _textPosition.SetText(line.GetSeatType());
        ShowHoleCards(_handCard, line.GetHandCard());
        ShowCards(_comCard, line.GetComCard(), SpareSlots::Backs);
    }

    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textHand);
    UI_FIELD(Label, _textChangeMoney);
    UI_FIELD(Label, _textPosition);
    UI_FIELDS(CardBase, _handCard);
    UI_FIELDS(CardBase, _comCard);
};

// What a player's insurances cost and paid.
class gridItem_HandHistory_Insurance final : public HistoryRow {
    void UpdateInfo(const HandHistoryParser& line, int) override {
        ShowOwned(_textNick, line.GetNickname(), line);
        // Nothing is negated here: premium and payout are coloured by the sign their texts carry,
        // so "-500" takes the minus colour and "500" the plus colour.
        ShowMoney(_textPremium, line.GetPremium());
        ShowMoney(_textPayout, line.GetPayOuts());
    }

    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textPremium);
    UI_FIELD(Label, _textPayout);
};

// The second or third run of the player above it.
class gridItem_HandHistory_RIT final : public HistoryRow {
    // Name, position and hole cards are left out, as the player's first row has them. The row can
    // be understood only while it stands below that one, so the order of the lines matters.
    void UpdateInfo(const HandHistoryParser& line, int) override {
        _textHand.SetText(line.GetHand());
        ShowMoney(_textChangeMoney, line.GetChangeMoney());
        _textRITCount.SetText(line.GetRITCount());
        ShowCards(_comCard, line.GetComCard());
    }

    UI_FIELD(Label, _textHand);
    UI_FIELD(Label, _textChangeMoney);
    UI_FIELD(Label, _textRITCount);
    UI_FIELDS(CardBase, _comCard);
};

// No other code here names these classes. A new kind of row needs a line here for its template,
// and an entry in the popup's kRowKinds for its log code.
REGISTER_BEHAVIOUR(gridItem_HandHistory_TurnInfo);
REGISTER_BEHAVIOUR(gridItem_HandHistory_UserInfo_Detail);
REGISTER_BEHAVIOUR(gridItem_HandHistory_Insurance_Detail);
REGISTER_BEHAVIOUR(gridItem_HandHistory_UserInfo);
REGISTER_BEHAVIOUR(gridItem_HandHistory_Insurance);
REGISTER_BEHAVIOUR(gridItem_HandHistory_RIT);
