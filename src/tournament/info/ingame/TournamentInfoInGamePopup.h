#pragma once

// A multi-table tournament's information at its table: clocks, the current and next level, the player's place, the
// field and its stacks, and four tabs (ranking, prizes, tables, blinds). It streams while shown.

#include "engine/Widgets.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "table/actions/popups/TablePopup.h"

#include <QTime>

class JQVariant;

// The level, its time left, the next break and the current and next blinds. The sit-and-go information passes no
// break minute (-1).
class TournamentBlindsInfoPanel final : public Behaviour {
public:
    void Set(int64_t gcKey, int32_t level, int64_t remainTime, int64_t smallBlind, int64_t bigBlind, int64_t ante,
             int64_t nextSmallBlind, int64_t nextBigBlind, int64_t nextAnte, int32_t breakMinute, int32_t breakMinutes);

    // Seconds left of the break that started at the latest :breakMinute not after now; 0 once it is over.
    static int64_t BreakSecondsLeft(QTime now, int32_t breakMinute, int32_t breakMinutes);
    // Seconds to the next :breakMinute.
    static int64_t SecondsToNextBreak(QTime now, int32_t breakMinute);

private:
    void OnDisable() override { _refresh.Stop(); }
    void ShowTimes();
    Routine Refresh();

    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textLeftTime);
    UI_FIELD(Label, _textBreakTime);
    UI_FIELD(Label, _textCurrentBlinds);
    UI_FIELD(Label, _textCurrentAnte);
    UI_FIELD(Label, _textNextBlinds);
    UI_FIELD(Label, _textNextAnte);

    int64_t _gcKey = -1;
    int64_t _remainTime = 0;
    bool _isLastBlind = false;
    int32_t _breaktime = -1;
    int32_t _breakinterval = 0;
    RoutineHandle _refresh;
};

class TournamentInfoInGamePopup final : public TablePopup {
public:
    enum class E_PANEL_TYPE { Unknown = -1, Ranking, Prize, Tables, Blinds, MAX };

    TournamentInfoInGamePopup() : TablePopup(PopupType::TournamentInfoInGame) {}

    bool ShowPopup() override;
    // "-" below 1.
    void RefreshRank(int32_t rank);

    int64_t GetGCKey() const { return _gcKey; }
    int32_t GetTournamentIndex() const { return _tournamentIndex; }
    int32_t GetClubNumber() const { return _clubNumber; }

private:
    void Awake() override;
    void OnDisable() override;
    void SendInfoReq();
    void slot_OnUpdateList(const JQVariant& bag);
    void UpdateInfo(const P_MTT_InGame_Info_RES& info);
    void Refresh(const P_MTT_InGame_Detail_Update_Data& update);
    void ShowClocks();
    Routine Clock();
    void ShowPanel(E_PANEL_TYPE panel);

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(TournamentBlindsInfoPanel, _blindsInfoPanel);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textPlayTime);
    UI_FIELD(Label, _textLRTime);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELDS(Node, _goPanel);
    UI_FIELD(Label, _textMyPosition);
    UI_FIELD(Label, _textEntries);
    UI_FIELD(Label, _textAverageStack);
    UI_FIELD(Label, _textLargestStack);
    UI_FIELD(Label, _textSmallestStack);
    UI_FIELD(Label, _textTotalBuyIns);
    UI_FIELD(Label, _textRebuys);
    UI_FIELD(Label, _textAddons);

    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
    int64_t _gcKey = -1;
    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    int64_t _startTime = 0; // Unix seconds
    bool _isLr = false;
    int64_t _lrTime = 0;
    int32_t _breakTime = -1;
    int32_t _breakInterval = 0;
    _e_state _state = _e_state::none;
    int8_t _entryNo = 0;
    Subscription _subscription;
    RoutineHandle _clock;
};
