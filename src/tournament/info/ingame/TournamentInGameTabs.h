#pragma once

// The tabs of a tournament's information at its table: the ranking of every entry, the prizes, the tables (with one
// table's players) and the blind levels. Each streams only while shown.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "tournament/info/InformationLists.h"
#include "tournament/info/TournamentPlayerInfoInTable.h"

class JQVariant;
class TournamentInfoInGamePopup;

class TournamentPopupRankingTap final : public Behaviour {
public:
    bool IsShow() const { return IsActive(); }
    // The player's place among the rows received: the latest entry's; -1 when none is the player's.
    int32_t GetMyRank() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void RequestRows(int first, int end);
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(ListView, _list);

    TournamentInfoInGamePopup* _popup = nullptr;
    int32_t _tournamentIndex = -1;
    int32_t _myRanking = -1;
    int32_t _clubNumber = 0;
    PushedRows<P_MTT_InGame_Rank_Change> _rankinglists;
    RowWindow _window{[this](int first, int end) { RequestRows(first, end); },
                      {.size = 60, .step = 15, .unlockSeconds = 0.5, .recheckLastRow = true, .oneStep = true}};
    Subscription _subscription;
    RoutineHandle _start;
};

class TournamentPopupPrizeTap final : public Behaviour {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(ListView, _list);
    UI_FIELD(Label, _textPrizePool);
    UI_FIELD(Node, objPrizePool);
    UI_FIELD(Node, objScrollViewRoot);
    UI_FIELD(Node, objLiveEventInfo);
    UI_FIELD(Label, textLiveEventTitle);
    UI_FIELD(Label, textLiveEventDesc);

    int32_t _tournamentIndex = -1;
    std::vector<_s_prize_info> _detail_prize;
    Subscription _subscription;
};

class TournamentPopupTableListTap final : public Behaviour {
public:
    void ToggleTableInfo();
    // A first window of 40, then 80 (60 in a desktop table process, and back at the top); only an update moves it, a
    // second after it arrives.
    static RowWindow::Shape WindowShape();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(Label, _textTableLeft);
    UI_FIELD(ListView, _list);
    UI_FIELD(TournamentPlayerInfoInTable, _tournamentPlayerInfoInTable);

    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    TournamentTableStream _tables;
    RowWindow _window{[this](int first, int end) { _tables.Request(first, end); }, WindowShape()};
};

class TournamentPopupBlindsTap final : public Behaviour {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdate(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(ListView, _list);

    int64_t _gcKey = -1;
    int32_t _tournamentIndex = -1;
    int32_t _currentLevel = -1;
    InformationLists::BlindLevels _blinds;
};
