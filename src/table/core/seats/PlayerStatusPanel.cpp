/*
 * Fills the labels around one seat: stack, status line, last action, hand name, winner's highlight
 * and call-time countdown. Action and hand values become a term and a colour by table lookup. The
 * timed parts run as routines, and the handles of the highlight and the countdown are kept so that
 * they can be stopped early. SetActionText remembers the action it was given, which is how
 * DropAllIn knows whether there is an all-in label to clear.
 */
#include "table/core/seats/PlayerStatusPanel.h"

#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/ColorText.h"

#include <span>

REGISTER_BEHAVIOUR(PlayerStatusPanel);

namespace {

struct Tag {
    uint32_t value;
    const char* term;
    const char* color;
};

// Both all-in values share a term and a colour, and DropAllIn tests for the same two, so a further
// all-in value would have to go in both places.
constexpr Tag kActions[] = {
    {CO_BTN_SMALL, "player_status_sb", "purple"},  {CO_BTN_BIG, "player_status_bb", "purple"},
    {CO_BTN_POST, "player_status_post", "purple"}, {CO_BTN_CHECK, "action_check_u", "teal"},
    {CO_BTN_BET, "action_bet_u", "tagBet"},        {CO_BTN_CALL, "action_call_u", "tagCall"},
    {CO_BTN_RAISE, "action_raise_u", "tagBet"},    {CO_BTN_FOLD, "action_fold_u", "tagFold"},
    {CO_BTN_ALLIN, "action_allin_u", "badge"},     {CO_BTN_ALLIN_RAISE, "action_allin_u", "badge"},
};

// In four grades.
constexpr Tag kHands[] = {
    {CX_PKHAND_NONE, "handrank_highcard", "tagFold"},
    {CX_PKHAND_ONEPAIR, "handrank_onepair", "tagFold"},
    {CX_PKHAND_TWOPAIR, "handrank_twopair", "tagFold"},
    {CX_PKHAND_THREECARD, "handrank_3ofakind", "blue"},
    {CX_PKHAND_STRAIGHT, "handrank_straight", "blue"},
    {CX_PKHAND_FLUSH, "handrank_flush", "blue"},
    {CX_PKHAND_FULLHOUSE, "handrank_fullhouse", "purple"},
    {CX_PKHAND_FOURCARD, "handrank_4ofakind", "purple"},
    {CX_PKHAND_STRAIGHTFLUSH, "handrank_straightflush", "gold"},
    {CX_PKHAND_ROYALFLUSH, "handrank_royalflush", "gold"},
};

// Hides the label for a value that has no tag.
void ShowTag(const Label& label, std::span<const Tag> tags, uint32_t value) {
    // The search is linear, so the rows need no order.
    const auto tag = std::ranges::find(tags, value, &Tag::value);
    label.SetActive(tag != tags.end());
    if (tag == tags.end())
        return;
    label.SetTerm(tag->term);
    label.As<Panel>().SetColor(tag->color);
}

std::shared_ptr<UserInfo> FindPlayer(int64_t gcKey, int64_t userNumber) {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    return table ? table->GetUserInfo(userNumber) : nullptr;
}

} // namespace

void PlayerStatusPanel::Reset() {
    // Stopped before they are forgotten: a hide left over from an earlier win would cut the next
    // highlight short.
    for (RoutineHandle& hide : _hideWins)
        hide.Stop();
    _hideWins.clear();
    _goWinImage.SetActive(false);
    _textHand.SetActive(false);
}

// The next player to take the seat must not inherit its labels.
void PlayerStatusPanel::OnDisable() {
    Reset();
    SetActionText(0);
    _textCallTime.SetActive(false);
}

void PlayerStatusPanel::DisplayChips(int64_t gcKey, int64_t chips) const {
    // The money type belongs to the table, so once its record is gone the old text stays.
    if (const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey))
        _textChips.SetText(GlobalFunction::DisplayChipText(chips, table->moneyType));
}

void PlayerStatusPanel::DisplayState(const SeatInfo& seat) const {
    _textStatus.SetActive(false);
    if (seat.IsEmpty())
        return;
    DisplayChips(seat.gcKey, seat.userInfo->GetChip());
    // The order ranks the states: a disconnected player without chips reads as disconnected and
    // keeps the chip figure, while one sitting out without chips reads as all in. The all-in term
    // replaces the figure written just above, so DisplayChips has to come first.
    if (seat.timeInfoType == _e_time::turnLockWaitTime)
        ShowStatus("Disconnected", DataManager::STATE_DISCONNECT_COLOR);
    else if (seat.userInfo->GetChip() == 0)
        _textChips.SetTerm("action_allin_l");
    else if (seat.IsSitout())
        ShowStatus("player_status_sittingout", DataManager::STATE_SITTING_OUT_COLOR);
    _textChips.SetColor(ColorText(DataManager::STATE_CHIP_COLOR));
    ShowChips(true);
}

void PlayerStatusPanel::ShowStatus(const QString& term, uint32_t color) const {
    _textStatus.SetTerm(term);
    _textStatus.SetColor(ColorText(color));
    _textStatus.SetActive(true);
}

void PlayerStatusPanel::DisplayActionText(uint32_t action, double displayTime, double delay) {
    StartRoutine(DoDisplayActionText(action, displayTime, delay));
}

Routine PlayerStatusPanel::DoDisplayActionText(uint32_t action, double displayTime, double delay) {
    co_await Seconds(delay);
    SetActionText(action);
    if (displayTime <= 0)
        co_return;
    // A label shown meanwhile does not cancel this one's end: it goes with it.
    co_await Seconds(displayTime);
    _textAction.SetActive(false);
}

void PlayerStatusPanel::SetActionText(uint32_t action) {
    _shownAction = action;
    ShowTag(_textAction, kActions, action);
}

void PlayerStatusPanel::DropAllIn() {
    // Tests the last action set, so a label that has since moved on, say to a fold, is left alone.
    if (_shownAction == CO_BTN_ALLIN || _shownAction == CO_BTN_ALLIN_RAISE)
        SetActionText(0);
}

// A second call does not lengthen the first: each hides the highlight when its own time is up.
void PlayerStatusPanel::DisplayWin() {
    // Finished handles are dropped here, or the list would grow with each win until Reset.
    std::erase_if(_hideWins, [](const RoutineHandle& hide) { return !hide.IsRunning(); });
    _goWinImage.SetActive(true);
    _hideWins.push_back(After(DataManager::WIN_DISPLAY_TIME, [this] { _goWinImage.SetActive(false); }));
}

// A category outside the ten names the high card, in the colour the name had.
void PlayerStatusPanel::DisplayHand(uint32_t hand) const {
    if (std::ranges::find(kHands, hand, &Tag::value) != std::end(kHands))
        return ShowTag(_textHand, kHands, hand);
    _textHand.SetTerm(kHands[0].term);
    _textHand.SetActive(true);
}

void PlayerStatusPanel::ShowCallTime(bool show, int64_t gcKey, int64_t userNumber) {
    // Stopped first, so that two countdowns never write to the label together, and a call with
    // show false ends the running one.
    _callTimeCountdown.Stop();
    const auto player = show ? FindPlayer(gcKey, userNumber) : nullptr;
    const bool counts = player && player->GetCurrentCallTime() > 0;
    _textCallTime.SetActive(counts);
    if (counts)
        _callTimeCountdown = StartRoutine(DoCountCallTime(gcKey, userNumber));
}

Routine PlayerStatusPanel::DoCountCallTime(int64_t gcKey, int64_t userNumber) {
    // The player is looked up anew on each pass, a tenth of a second apart, so the loop ends by
    // itself once the table or the player is gone.
    while (const auto player = FindPlayer(gcKey, userNumber)) {
        _textCallTime.SetText(GlobalFunction::GetTimeStringSecond(player->GetCurrentCallTime(), false));
        co_await Seconds(0.1);
    }
}
