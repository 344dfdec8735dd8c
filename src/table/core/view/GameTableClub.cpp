// What a table does for a club's game: the host's approval of buy-ins, and the warnings before its time runs out.

#include "framework/UIUtil.h"
#include "table/core/view/GameTable.h"

#include "club/core/ClubManager.h"
#include "framework/JQDebug.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfo.h"

namespace {

constexpr double kApprovalPollInterval = 3;
constexpr double kTimeCheckInterval = 0.1;

struct TimeWarning {
    int64_t belowSeconds;
    float displayTime;
};

// Must stay in falling order, since only the next unshown entry is compared with the time: with 60
// placed first, the others would wait until the last minute.
constexpr TimeWarning kTimeWarnings[] = {{300, 10}, {240, 10}, {180, 10}, {120, 10}, {60, 60}};

} // namespace

bool GameTable::IsClubHost() const {
    const auto table = GetTableInfo();
    return table && ClubManager::Instance().IsHost(table->clubNumber);
}

void GameTable::SetAuthorizedBuyin(bool on) {
    if (on && !IsClubHost())
        return;
    JQDebug::Log("DoCheckAuthorizedBuyinList", on ? "On" : "Off");
    // A second On leaves the running poll alone, so requests never double. Off works for anybody,
    // host or not.
    if (!on)
        _authorizedBuyinPoll.Stop();
    else if (!_authorizedBuyinPoll.IsRunning())
        _authorizedBuyinPoll = StartRoutine(DoCheckAuthorizedBuyinList());
}

// Asks at once and then every three seconds. The poll ends by itself when the record goes or its
// buy-in approval is turned off, and only SetAuthorizedBuyin starts it again.
Routine GameTable::DoCheckAuthorizedBuyinList() {
    const auto ask = [this] {
        const auto table = GetTableInfo();
        if (!table || !table->isAuthorizedBuyin)
            return false;
        NetworkManager& network = NetworkManager::Instance();
        if (table->tournamentIndex != 0)
            network.lcs_club_P_Club_Auth_Buyin_List_REQ(table->tournamentIndex, static_cast<int32_t>(table->number));
        else
            network.game_club_P_Club_Auth_Buyin_List_REQ(_gcKey);
        return true;
    };
    while (ask())
        co_await Seconds(kApprovalPollInterval);
}

void GameTable::OnClickAuthorizedBuyinButton() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    UIUtil::PlayClick();
    _tablePopupController->ShowClubAuthorizedBuyinListPopup(_gcKey, table->tournamentIndex, table->number);
}

void GameTable::CheckClubHomeGameRemainTime() {
    // The old loop is stopped before the count returns to 0, so two loops never share one count.
    _clubTimeCheck.Stop();
    _clubTimeWarningsShown = 0;
    if (const auto table = GetTableInfo(); table && table->IsClubHomeRingGame())
        _clubTimeCheck = StartRoutine(DoCheckClubHomeGameTime());
}

Routine GameTable::DoCheckClubHomeGameTime() {
    const auto check = [this] {
        const auto table = GetTableInfo();
        // Ends the loop for good, which is why the start of the game needs a new
        // CheckClubHomeGameRemainTime. A started game without a valid end keeps looping silently
        // instead.
        if (!table || !table->isClubGameStarted)
            return false;
        if (table->clubGameExpireTime.isValid())
            ShowClubTimeWarning(table->GetClubGameRemainSeconds());
        return true;
    };
    while (check())
        co_await Seconds(kTimeCheckInterval);
}

// One warning a check at most: the next that the time has reached. A table joined late shows the ones it missed on
// the checks that follow, each in place of the one before.
void GameTable::ShowClubTimeWarning(int64_t remainSeconds) {
    // The limit itself is not yet below: 300 seconds left shows nothing, 299 the first warning.
    // Joining with 130 left shows the entries for 300, 240 and 180 on three checks in a row, and
    // the one for 120 waits until 119.
    if (_clubTimeWarningsShown >= std::size(kTimeWarnings) ||
        remainSeconds >= kTimeWarnings[_clubTimeWarningsShown].belowSeconds)
        return;
    const TimeWarning& warning = kTimeWarnings[_clubTimeWarningsShown++];
    _tablePopupController->ClosePopup(PopupType::ClubHomeGameTime);
    _tablePopupController->ShowClubHomeGameTimePopup(_gcKey, warning.displayTime);
}
