#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentRecords.h"
#include "tournament/live/LiveEventItems.h"

class JQVariant;

// The home page: quick seats at the stake that suits the player's gold, and the recommended tournaments.
class LobbyMainController final : public Behaviour {
public:
    // The recommended tournaments' subscription, from where its window last began. Starting also asks for the clubs.
    void StartUpdateList();
    void StopUpdateList();

    // For when the recommended stakes have changed; the gold it follows by itself.
    void UpdateShortCutData();
    // For when the event schedule has changed.
    void CheckLiveEvent();

private:
    void Awake() override;

    void RequestRows(int first, int end);
    Node OnFillItem(int index);
    void slot_OnUpdateRecommendMTT(const JQVariant& bag);
    void slot_OnUpdateGold(const JQVariant&) { UpdateShortCutData(); }

    UI_FIELDS(Button, _buttonQuickSeat);
    UI_FIELDS(Label, _textStake);
    UI_FIELD(Button, _buttonSubMenu);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(LiveEventScroller, _liveEventScroller);

    PushedRows<_s_list_info> _tournylists;
    RowWindow _window{[this](int first, int end) { RequestRows(first, end); }, {.unlockSeconds = 0, .oneStep = true}};
    Subscription _subscription;
};
