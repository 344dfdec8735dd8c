/*
 * Turns the buttons of a run-it-more-than-once question into requests for one table and counts
 * down the time left to answer. ShowPopup takes the table key and the time limit from the popup's
 * parameters, then UpdateInfo draws the board, the pot and both players and picks the proposing or
 * the consenting panel. FixedUpdate redraws the countdown from _remainTime and _startTimeCount,
 * which AddTimeCount shifts when time is bought. Proposing or confirming sends the request and
 * closes the popup; buying time leaves it open.
 */
#include "table/actions/runit/RunItMultiTimePopup.h"

#include "boot/AccountManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupArguments.h"
#include "table/core/cards/CardSlots.h"
#include "table/core/seats/WinProb.h"
#include "table/core/view/TableLookup.h"

#include <algorithm>
#include <cmath>

REGISTER_BEHAVIOUR(RunItMultiTimePopup);

namespace {

// The proposal as the question names it; anything but two or three runs names none.
QString GetRITString(_e_rit runs) {
    switch (runs) {
    case _e_rit::two_times: return QStringLiteral("Run it twice");
    case _e_rit::three_times: return QStringLiteral("Run it 3 times");
    default: return {};
    }
}

} // namespace

void RunItMultiTimePopup::Awake() {
    _buttonRunItTwice.OnClick(this, [this] { Propose(_e_rit::two_times); });
    _buttonRunIt3Times.OnClick(this, [this] { Propose(_e_rit::three_times); });
    _buttonSkip.OnClick(this, [this] { Propose(_e_rit::none); });
    _buttonAccept.OnClick(this, [this] { Confirm(true); });
    _buttonCancel.OnClick(this, [this] { Confirm(false); });
    _buttonBuyTime.OnClick(this, &RunItMultiTimePopup::OnClickBuyTime);
}

bool RunItMultiTimePopup::ShowPopup() {
    // The key comes first: UpdateInfo finds the table by it, and the later requests carry it.
    _gcKey = GetParam().GetLong("gcKey");
    _remainTime = GetParam().GetInt("time");
    _startTimeCount = Clock::Time();
    _imageRemainTime.SetValue(1);
    _textRemainTime.SetText(QString::number(GetParam().GetInt("time")));
    UpdateInfo();
    return TablePopup::ShowPopup();
}

// Draws in order up to the first piece that is gone (the table, or a player's seat): the popup still shows what was
// drawn, and counts down.
void RunItMultiTimePopup::UpdateInfo() {
    const JQVariant& bag = GetParam();
    const auto table = FindOpenTable(_gcKey).table;
    if (!table)
        return;
    ShowCards(_imageComCard, CardValues(*table->GetCommunityCards(0)));
    _textPotMoney.SetTerm("rit_pot", GlobalFunction::DisplayChipText(table->totalPot, table->moneyType));

    const auto proposer = table->GetSeatInfoByRealSeatIndex(bag.GetInt("proposeSeatIdx"));
    if (!proposer || proposer->IsEmpty())
        return;
    ShowMiddleHoleCards(_imageUserHand_0, CardValues(proposer->holeCards));
    _textUserNick_0.SetText(proposer->userInfo->nickName);
    _textUserPercent_0.SetText(WinProb::Text(bag.GetInt("proposePercent10K")));

    const auto confirmer = table->GetSeatInfoByRealSeatIndex(bag.GetInt("confirmSeatIdx"));
    if (!confirmer || confirmer->IsEmpty())
        return;
    ShowMiddleHoleCards(_imageUserHand_1, CardValues(confirmer->holeCards));
    _textUserNick_1.SetText(confirmer->userInfo->nickName);
    _textUserPercent_1.SetText(WinProb::Text(bag.GetInt("confirmPercent10K")));

    // Any panel type but Panel_Propose gives the consenting side, which is offered no extra time.
    const bool isProposing = static_cast<E_PANEL_TYPE>(bag.GetInt("panel_type")) == E_PANEL_TYPE::Panel_Propose;
    _goPropose.SetActive(isProposing);
    _buttonBuyTime.SetActive(isProposing);
    _goConfirm.SetActive(!isProposing);
    _textBuyAddTimeJewelCount.SetText("Buy " + QString::number(bag.GetInt("jewelcount")));
    _textConfirmComment.SetTerm("rit_select_info", proposer->userInfo->nickName,
                                GetRITString(static_cast<_e_rit>(bag.GetInt("ritType"))));
}

// With 15 seconds granted and 10 gone, adding 20 under a limit of 15 leaves 15 - (10 - 20) = 25
// seconds.
void RunItMultiTimePopup::AddTimeCount(int addTimeCount, int remainTimeCount) {
    _remainTime = remainTimeCount;
    _startTimeCount += addTimeCount;
}

void RunItMultiTimePopup::FixedUpdate() {
    const double elapsed = Clock::Time() - _startTimeCount;
    // On the frame that opened the popup, ShowPopup has already drawn the full time.
    if (elapsed == 0)
        return;
    const double left = _remainTime - elapsed;
    // Rounded to the nearest second, so 0 stays in view until about half a second past the limit:
    // -0.4 rounds to 0, while -0.6 rounds to -1 and closes the popup.
    const int seconds = static_cast<int>(std::nearbyint(left));
    if (seconds < 0)
        return ClosePopup();
    // Bought time can leave more than the limit, as 25 of 15 seconds, so the share is held at a
    // full gauge; a limit of zero is not divided by.
    _imageRemainTime.SetValue(_remainTime > 0 ? std::clamp(left / _remainTime, 0.0, 1.0) : 0);
    _textRemainTime.SetText(QString::number(seconds));
}

void RunItMultiTimePopup::Propose(_e_rit runs) {
    UIUtil::PlayClick();
    NetworkManager::Instance().game_P_RIT_PROPOSE_REQ(_gcKey, runs);
    ClosePopup();
}

void RunItMultiTimePopup::Confirm(bool accept) {
    UIUtil::PlayClick();
    NetworkManager::Instance().game_P_RIT_CONFIRM_REQ(_gcKey, accept);
    ClosePopup();
}

void RunItMultiTimePopup::OnClickBuyTime() {
    UIUtil::PlayClick();
    const int64_t jewels = AccountManager::Instance().GetCurrency(_e_currency::jewel);
    NetworkManager::Instance().game_P_RIT_Buy_Add_Time_REQ(_gcKey, jewels);
}
