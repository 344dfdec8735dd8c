#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/TournamentManager.h"

// The end of the player's entry without a place: a re-entry while one is left, watching on, or leaving the table.
class TournamentFinishPopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;
    void OnClickReEntry();

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonReEntry);
    UI_FIELD(Button, _buttonWatch);
    UI_FIELD(Button, _buttonLobby);

    int64_t _gcKey = 0;
    P_TGM_Reward_NOTI _reward;
};

REGISTER_BEHAVIOUR(TournamentFinishPopup);

void TournamentFinishPopup::Awake() {
    _buttonReEntry.OnClick(this, &TournamentFinishPopup::OnClickReEntry);
    _buttonWatch.OnClick(this, [this] { ClosePopup(); });
    _buttonLobby.OnClick(this, [this] {
        SoundManager::Instance().PlaySound(Sound::Click);
        const int64_t gcKey = _gcKey;
        ClosePopup();
        if (GameTable* view = FindOpenTable(gcKey).view)
            view->CloseTable();
    });
}

bool TournamentFinishPopup::ShowPopup() {
    const P_TGM_Reward_NOTI* reward = GetParam().GetObject<P_TGM_Reward_NOTI>("Rewardinfo");
    if (!reward || !TablePopup::ShowPopup())
        return false;
    _gcKey = GetParam().Get<int64_t>("gcKey");
    _reward = *reward;
    _textTitle.SetText(reward->tournament_name);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    _buttonReEntry.SetActive(table && !table->tournamentEnd && reward->entry_no <= reward->re_entry_cnt &&
                             TournamentManager::Instance().IsPossibleReEntry(table->tournamentIndex));
    SoundManager::Instance().PlaySound(Sound::NoPrize);
    return true;
}

// The entries so far, less the first, are the re-entries used.
void TournamentFinishPopup::OnClickReEntry() {
    SoundManager::Instance().PlaySound(Sound::Click);
    TablePopupController* host = GetTablePopupController();
    const int64_t gcKey = _gcKey;
    const P_TGM_Reward_NOTI reward = _reward;
    ClosePopup();
    if (host)
        host->ShowTournamentConfirmInGamePopup(gcKey, reward.buyin, reward.fee, reward.start_game_chip,
                                               reward.isEnableDoubleBuyin, true, reward.entry_no - 1,
                                               reward.re_entry_cnt, reward.is_bubble_protection_tour);
}
