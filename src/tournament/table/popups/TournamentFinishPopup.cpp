#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/view/GameTable.h"
#include "table/core/view/TableLookup.h"

// The end of the player's tournament without a place: they may watch on or leave the table.
class TournamentFinishPopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonWatch);
    UI_FIELD(Button, _buttonLobby);

    int64_t _gcKey = 0;
};

REGISTER_BEHAVIOUR(TournamentFinishPopup);

void TournamentFinishPopup::Awake() {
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
    _textTitle.SetText(reward->tournament_name);
    SoundManager::Instance().PlaySound(Sound::NoPrize);
    return true;
}
