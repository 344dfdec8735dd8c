/*
 * Keeps the set of card values seen in this hand and redraws a suit whenever one of its cards
 * joins the set. SetUseCard passes a whole bit set through ChangeCardInfo, so both ways in share
 * the range and duplicate checks. Nothing but Reset takes cards out, so it has to run before a new
 * hand is counted.
 */
#include "table/ofc/CardCountController.h"

#include "boot/DataConstants.h"
#include "framework/UIUtil.h"
#include "table/core/seats/ColorText.h"

REGISTER_BEHAVIOUR(CardCountController);

void CardCountController::Awake() {
    for (const Button& button : {_goPreviewBtn, _goSlideUI})
        button.OnClick(this, [this] {
            UIUtil::PlayClick();
            ShowPanel(!_goSlideUI.IsActiveSelf());
        });
}

void CardCountController::Reset() {
    ShowPanel(false);
    _seen.reset();
    for (int suit = 0; suit < _e_card::CARD_SUIT_COUNT; ++suit)
        DrawSuit(suit);
}

void CardCountController::SetUseCard(uint64_t seenCards) {
    for (uint16_t value = 0; value < _seen.size(); ++value)
        if (seenCards >> value & 1)
            ChangeCardInfo(value);
}

void CardCountController::ChangeCardInfo(uint16_t cardValue) {
    if (cardValue >= _seen.size() || _seen[cardValue])
        return;
    _seen.set(cardValue);
    DrawSuit(_e_card::CX_CARD_SUIT(cardValue));
}

void CardCountController::ShowPanel(bool show) const {
    _goSlideUI.SetActive(show);
    _goPreviewBtn.SetActive(!show);
}

// A suit's values lie in one run: with 13 cards to a suit, number 3 of suit 2 is value 29. The
// count is made anew from the set, so it can't drift from the marks.
void CardCountController::DrawSuit(int suit) const {
    int unseen = 0;
    for (int number = 0; number < _e_card::CARD_ONE_SUIT_CARD_CNT; ++number) {
        const int value = suit * _e_card::CARD_ONE_SUIT_CARD_CNT + number;
        unseen += !_seen[value];
        _rankMark[value].SetColor(
            ColorText(_seen[value] ? DataConstants::OFC_USE_CARD_COLOR : DataConstants::OFC_UNUSED_CARD_COLOR));
    }
    _cardCount[suit].SetText(QString::number(unseen));
    _cardSlideUICount[suit].SetText(QString::number(unseen));
}
