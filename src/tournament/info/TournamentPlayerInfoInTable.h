#pragma once

// One table of a running tournament: its number, players and stacks, streamed while shown, and a button to watch it.
// From the lobby's information popup the table opens by the ordinary road; at a table, through the tournament.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/Subscription.h"
#include "protocol/table/TableRecords.h"

class JQVariant;

class TournamentPlayerInfoInTable final : public Behaviour {
public:
    void Set(int32_t tourNumber, int32_t tableNumber, int32_t minStack, int32_t maxStack, int32_t players,
             int32_t clubNumber);
    void OnClickOpenTable();
    // What hides the detail, when its list shows it in place of another view: that view comes back with it.
    void SetOnHide(std::function<void()> onHide) { _onHide = std::move(onHide); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);
    void Subscribe();
    void Hide();

    UI_FIELD(Label, _textTableNumber);
    UI_FIELD(Label, _textPlayerCount);
    UI_FIELD(Label, _textLargestStack);
    UI_FIELD(Label, _textSmallestStack);
    UI_FIELD(ListView, _list);
    UI_FIELD(Button, _buttonOpenTable);
    UI_FIELD(Button, _buttonBack);

    int32_t _tableNumber = 0;
    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    std::vector<P_Table_user_info> _listUserInfo;
    Subscription _subscription;
    std::function<void()> _onHide;
};
