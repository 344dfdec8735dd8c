#include "table/actions/panel/ReserveControls.h"

#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(ReserveControls);

namespace {

using Answer = ReserveControls::Answer;

constexpr Answer kCheck{CO_BTN_CHECK};
constexpr Answer kFold{CO_BTN_FOLD};

// A bet that cannot be raised, such as an all-in, comes without a minimum raise. Taken for no bet, it would have the
// boxes answer with a check that the prompt does not offer, which the server refuses with an error.
bool IsFacingBet(const P_Select& offer) {
    return offer._long_betChip != 0 && (offer._long_raiseChip != 0 || !(offer._int_btnFlags & CO_BTN_CHECK));
}

// The server fills in the amount of its own all-in actions.
Answer AllIn(const P_Select& offer) {
    if (offer._int_btnFlags & CO_BTN_ALLIN)
        return {CO_BTN_ALLIN};
    if (offer._int_btnFlags & CO_BTN_ALLIN_RAISE)
        return {CO_BTN_ALLIN_RAISE};
    if (offer._long_raiseChip != 0)
        return {CO_BTN_RAISE, offer._long_maxRaiseChip};
    if (offer._long_maxRaiseChip != 0)
        return {CO_BTN_BET, offer._long_maxRaiseChip};
    return {CO_BTN_CALL, offer._long_betChip};
}

} // namespace

void ReserveControls::Awake() {
    for (const Toggle& box : {_toggleFoldToAnyBet, _toggleCheck, _toggleFold, _toggleCheckFold, _toggleAllin})
        box.OnClick(this, &UIUtil::PlayClick);
}

void ReserveControls::SetReserve(uint32_t revBtnFlags, bool show) {
    const bool isAnyBet = revBtnFlags & RevBtn_FoldToAnyBet;
    const bool isOffered = isAnyBet || revBtnFlags & RevBtn_FOLD;
    _toggleFoldToAnyBet.Caption().SetTerm(isAnyBet ? "action_foldtoanybet" : "action_fold_u");
    // A tick answers whether or not its box is on offer, so it stays in sight: a hidden one would fold unseen.
    _toggleFoldToAnyBet.SetActive((show && isOffered) || _toggleFoldToAnyBet.IsOn());
}

void ReserveControls::ShowButtons(bool show) {
    for (const Toggle& box : {_toggleCheck, _toggleFold, _toggleCheckFold, _toggleAllin})
        box.SetActive(show);
}

std::optional<Answer> ReserveControls::DoReserveAction(const P_Select& offer) {
    const std::optional<Answer> answer = Decide(offer);
    // A check that has met a bet is spent. A fold waits until there is something to fold to.
    if (answer || _toggleCheck.IsOn())
        Reset();
    return answer;
}

std::optional<Answer> ReserveControls::Decide(const P_Select& offer) const {
    if (_toggleFoldToAnyBet.IsOn())
        return offer._int_btnFlags & CO_BTN_CHECK ? kCheck : kFold;
    if (_toggleCheck.IsOn() && !IsFacingBet(offer))
        return kCheck;
    if (_toggleCheckFold.IsOn())
        return IsFacingBet(offer) ? kFold : kCheck;
    if (_toggleFold.IsOn() && (offer._long_betChip != 0 || offer._long_raiseChip != 0))
        return kFold;
    if (_toggleAllin.IsOn())
        return AllIn(offer);
    return std::nullopt;
}

void ReserveControls::Reset() {
    for (const Toggle& box : {_toggleFoldToAnyBet, _toggleCheck, _toggleFold, _toggleCheckFold, _toggleAllin})
        box.SetOn(false);
}
