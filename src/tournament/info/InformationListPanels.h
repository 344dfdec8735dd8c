#pragma once

// The list tabs of a tournament's information: blind levels, entries with their ranking, payouts and tables. Each
// asks for its rows while shown and stops when hidden. Entries, payouts and tables are windows of a longer list that
// the server keeps pushing, moved as the player scrolls.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "tournament/info/InformationLists.h"
#include "tournament/info/TournamentPlayerInfoInTable.h"

class JQVariant;

namespace InformationLists {

// The windows of the entries, payouts and tables: a row within a step of an edge moves the window by one step, once the
// list is as long as the window, and a row shown while a move is out asks for nothing. Every push of the entries and
// tables ends that lock a while after itself and looks again at the last row shown; each push of the payouts ends it
// at once.
inline constexpr RowWindow::Shape kEntriesWindow{
    .size = 60, .step = 15, .unlockSeconds = 0.5, .recheckLastRow = true, .oneStepAtATime = true};
inline constexpr RowWindow::Shape kPrizeWindow{.size = 70, .step = 15, .unlockSeconds = 0, .oneStep = true};
inline constexpr RowWindow::Shape kTablesWindow{
    .size = 60, .step = 15, .unlockSeconds = 1, .recheckLastRow = true, .oneStepAtATime = true};

} // namespace InformationLists

class Information_BlindPanel final : public Behaviour {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(ListView, _list);

    int32_t _tournamentIndex = -1;
    InformationLists::BlindLevels _blinds; // kept while hidden
};

class Information_EntriesPanel final : public Behaviour {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(Node, _goAbnormally);
    UI_FIELD(ListView, _list);
    UI_FIELD(Label, _textLargestStack);
    UI_FIELD(Label, _textAverageStack);
    UI_FIELD(Label, _textSmallestStack);
    UI_FIELD(Label, _textTotal);

    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    PushedRows<P_MTT_InGame_Rank_Change> _rankinglists;
    RowWindow _window{[this](int first, int end) { RequestRows(first, end); }, InformationLists::kEntriesWindow};
    Subscription _subscription;

    void RequestRows(int first, int end);
};

class Information_PrizePanel final : public Behaviour {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    void UpdateChangeInfo(const P_MTT_Prize_Change_INFO& push);
    void ShowQuestionMark();
    Node OnGetItemByIndex(int index);
    void RequestRows(int first, int end);

    UI_FIELD(ListView, _list);
    UI_FIELD(Label, _textPrizePool);
    UI_FIELD(Button, _goQuestionMark);
    UI_FIELD(Node, objPrizePool);
    UI_FIELD(Node, objScrollViewRoot);
    UI_FIELD(Node, objLiveEventInfo);
    UI_FIELD(Label, textLiveEventTitle);
    UI_FIELD(Label, textLiveEventDesc);
    UI_FIELD(Node, _objMultidayEventInfo);
    UI_FIELD(Label, _textMultidayInfo);
    UI_FIELD(Button, _goTargetTourny);
    UI_FIELD(Label, textTargetTourName);

    int32_t _tournamentIndex = -1;
    int32_t _targetTournyNum = 0;
    int32_t payoutPercent = 0;
    bool _isLiveEvent = false;
    bool _isMultiDay = false;
    bool _isMultiDayFinal = false;
    PushedRows<_s_prize_info> _lists;
    RowWindow _window{[this](int first, int end) { RequestRows(first, end); }, InformationLists::kPrizeWindow};
    Subscription _subscription;
};

class Information_TablesPanel final : public Behaviour {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);
    void OnClickTableInfoItem(int32_t tableNumber, int32_t minStack, int32_t maxStack, int32_t players);

    UI_FIELD(ListView, _list);
    UI_FIELD(TournamentPlayerInfoInTable, _tournamentPlayerInfoInTable);
    UI_FIELD(Label, _textTotal);

    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    TournamentTableStream _tables;
    RowWindow _window{[this](int first, int end) { _tables.Request(first, end); }, InformationLists::kTablesWindow};
};
