#pragma once

#include "engine/Widgets.h"
#include "protocol/TableEnums.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/cards/CardBase.h"

// Asks one of two all-in players how often to run the board, or the other to agree. When its time is up it only
// closes: the default is the server's.
class RunItMultiTimePopup final : public TablePopup {
public:
    bool ShowPopup() override;
    // More time has been bought: the time limit becomes the server's, and the countdown's start moves on by the
    // seconds added, so that the time paid for comes on top of what was left.
    void AddTimeCount(int addTimeCount, int remainTimeCount);

private:
    void Awake() override;
    void FixedUpdate() override;

    void UpdateInfo();
    void Propose(_e_rit runs);
    void Confirm(bool accept);
    void OnClickBuyTime();

    UI_FIELD(Node, _goPropose);
    UI_FIELD(Node, _goConfirm);
    UI_FIELDS(CardBase, _imageComCard);
    UI_FIELD(Label, _textPotMoney);
    // The proposer's, and the confirmer's.
    UI_FIELDS(CardBase, _imageUserHand_0);
    UI_FIELD(Label, _textUserNick_0);
    UI_FIELD(Label, _textUserPercent_0);
    UI_FIELDS(CardBase, _imageUserHand_1);
    UI_FIELD(Label, _textUserNick_1);
    UI_FIELD(Label, _textUserPercent_1);
    UI_FIELD(Gauge, _imageRemainTime);
    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Label, _textBuyAddTimeJewelCount);
    UI_FIELD(Label, _textConfirmComment);
    UI_FIELD(Button, _buttonRunItTwice);
    UI_FIELD(Button, _buttonRunIt3Times);
    UI_FIELD(Button, _buttonSkip);
    UI_FIELD(Button, _buttonBuyTime);
    UI_FIELD(Button, _buttonAccept);
    UI_FIELD(Button, _buttonCancel);

    int64_t _gcKey = 0;
    double _remainTime = 0;     // seconds granted
    double _startTimeCount = 0; // on the frame clock
};
