/*
 * Lays out the table menu and passes its taps on to TableMenuActions. It keeps only the table's
 * key and looks the table up again at each use, because the table may close while the menu is up.
 * ShowPopup takes the key and lays out the entries before the popup appears, and RefreshOpenMenu
 * repeats the layout after later changes. The call-time countdown is a routine that each layout
 * stops and, if still needed, starts afresh.
 */
#include "table/actions/menu/TableMenuPopupBase.h"

#include "club/core/ClubManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"
#include "table/actions/menu/TableMenuActions.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/TableLookup.h"

using namespace TableMenuActions;

void TableMenuPopupBase::RefreshOpenMenu(int64_t gcKey) {
    const TablePopupController* host = TableCommonFuction::GetTablePopupController(gcKey);
    if (!host)
        return;
    // The menu may be open as either of two popup types, so both are tried and the one that is not
    // found is skipped.
    for (const PopupType kind : {PopupType::TableMenu, PopupType::TableMenuWithTimer})
        if (auto* menu = host->GetPopup<TableMenuPopupBase>(kind))
            menu->RefreshButtons();
}

void TableMenuPopupBase::Awake() {
    objDontTouch.As<Button>().OnClick(this, &TableMenuPopupBase::ClosePopup);
    // Sit-out and call time have handlers of their own because for them the outcome decides
    // whether the menu closes, whereas Bind closes it on every tap.
    _buttonSitout.OnClick(this, &TableMenuPopupBase::OnClickSitout);
    Bind(_buttonAddChips, AddChips);
    Bind(_buttonSettings, OpenSettings);
    Bind(_buttonExitNextRound, ToggleExitNextRound);
    Bind(_buttonHostSetting, OpenHostSetting);
    Bind(_buttonCounter, OpenCounter);
    _buttonCallTime.OnClick(this, &TableMenuPopupBase::OnClickCallTime);
    Bind(_buttonExit, Exit);
}

void TableMenuPopupBase::Bind(const Button& entry, void (*action)(TableInfo&, GameTable&)) {
    entry.OnClick(this, [this, action] {
        UIUtil::PlayClick();
        ClosePopup();
        // The menu has closed by now even if the table is gone; only the action depends on finding
        // the view.
        if (const auto [table, view] = FindOpenTable(_gcKey); view)
            action(*table, *view);
    });
}

void TableMenuPopupBase::OnClickSitout() {
    const auto [table, view] = FindOpenTable(_gcKey);
    if (!view || !table->IsMyPlayerInTable())
        return;
    UIUtil::PlayClick();
    // When a question is being asked instead, the menu stays open.
    if (SitOutOrReturn(*table, *view) == Outcome::Sent)
        ClosePopup();
}

// The menu stays while the player may not start a call time.
void TableMenuPopupBase::OnClickCallTime() {
    UIUtil::PlayClick();
    if (const auto [table, view] = FindOpenTable(_gcKey); view && StartCallTime(*table, *view))
        ClosePopup();
}

bool TableMenuPopupBase::ShowPopup() {
    // The key must be set before anything else, since the lookup here and the one in
    // RefreshButtons both use it.
    _gcKey = GetParam().GetLong("gcKey");
    if (!FindOpenTable(_gcKey).view)
        return false;
    RefreshButtons();
    return TablePopup::ShowPopup();
}

void TableMenuPopupBase::RefreshButtons() {
    const auto [table, view] = FindOpenTable(_gcKey);
    if (!view)
        return;
    const bool isRingGame = IsHoldemOrOmahaRing(*table);
    const bool isOpenFace = table->siNumber == _e_si_no::OFC_NORMAL;
    // For a game that is none of these, the settings and sit-out entries are hidden.
    const bool isKnownGame = isRingGame || isOpenFace || TableCommonFuction::IsTounamentGame(table->siNumber);
    const bool isHost = ClubManager::Instance().IsHost(table->clubNumber);
    // With only one player left at the table the call-time rule is not applied, and the ordinary
    // exit entry shows.
    const bool mustCallTime = CheckCallTime(*table) && table->GetPlayerCount() > 1;

    _buttonAddChips.SetActive(isRingGame);
    _buttonSettings.SetActive(isKnownGame);
    _buttonSitout.SetActive(isKnownGame);
    _buttonExitNextRound.SetActive(isOpenFace);
    _buttonHostSetting.SetActive(isHost);
    _buttonCounter.SetActive(isHost);
    _buttonCallTime.SetActive(mustCallTime);
    // Exit and call time share one condition, so exactly one of the two is shown: a player held by
    // the rule finds the call-time entry instead of the exit.
    _buttonExit.SetActive(!mustCallTime);

    if (!CanAddChips(*table))
        _buttonAddChips.SetDisable(true);
    _buttonSitout.SetDisable(!CanSitOut(*table, *view));
    _buttonSitout.Caption().SetTerm(IsSittingOut(*table, *view) ? "action_imback" : "menu_sitout");
    _buttonExitNextRound.SetDisable(!CanExitNextRound(*table, *view));
    // The caption names what a tap will do, not the present state: once the exit is set, the entry
    // offers to cancel it.
    _buttonExitNextRound.Caption().SetTerm(table->exitNextRound ? "game_not_exit" : "menu_exitnextround");

    // Stopped before anything is decided, so repeated layouts never leave two countdowns running,
    // and one that no longer applies ends here.
    _callTimeCountdown.Stop();
    if (mustCallTime)
        RefreshCallTimeButton(*table);
}

// A call time that runs greys the entry out and counts down beside it until it stops; only laying the menu out anew
// gives the entry back.
void TableMenuPopupBase::RefreshCallTimeButton(const TableInfo& table) {
    const auto me = MyPlayer(table);
    // The same limit of 1 makes StartCallTime refuse, so the entry is grey exactly when a running
    // time would block a new one.
    const bool isRunning = me && me->GetCurrentCallTime() >= 1;
    _buttonCallTime.SetDisable(isRunning);
    _textCallTimeLeft.SetActive(isRunning);
    if (!isRunning)
        return;
    ShowCallTimeLeft(*me);
    _callTimeCountdown = StartRoutine(DoUpdateCallTime());
}

Routine TableMenuPopupBase::DoUpdateCallTime() {
    for (;;) {
        // Looked up on each pass, so the countdown ends by itself when the table is gone or the
        // player has left the seat.
        const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
        const auto me = table ? MyPlayer(*table) : nullptr;
        if (!me || !me->callTimeExcuted)
            co_return;
        ShowCallTimeLeft(*me);
        // Ten passes a second keep the shown time close to the player's own count and notice soon
        // when callTimeExcuted is cleared.
        co_await Seconds(0.1);
    }
}

void TableMenuPopupBase::ShowCallTimeLeft(const UserInfo& me) {
    _textCallTimeLeft.SetTerm("game_menu_btn_timeleft",
                              GlobalFunction::GetTimeStringSecond(me.GetCurrentCallTime(), false));
}
