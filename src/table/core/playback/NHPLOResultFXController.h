#pragma once

// The hand-playback sequencer of a Hold'em or Omaha table. The server tells a hand faster than it can be shown, so a
// command pushes its message and asks for the effect that plays it:
//
//     sequencer->Push(info);
//     sequencer->SetFXState(FXState::HoleCardDealing, gcKey);
//
// Effects play one at a time, in the order asked, each with the oldest message of its class. When nothing is playing,
// the effect's first step runs inside the request. A message for a table that is gone is dropped.

#include "engine/Behaviour.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/core/playback/MessageQueues.h"
#include "table/core/view/TableLookup.h"

class NHPLOGameTable;

enum class FXState : int32_t {
    Waiting,
    BuyIn,
    TableState,
    AnteChipsMoveToPot,
    BlindAndPostChips,
    HoleCardDealing,
    ActionTime,
    PlayerAction, // has no message: shows the buttons that the turn prompt has prepared
    BettingChipsMoveToPot,
    CommunityCardDealing,
    CardOpenShowdown,
    ShowCard,
    WinProb,
    RunItMultiTime, // a hold, while the table view plays the runs
    TableDataInfo,  // unused
    FinalTableNotice,
    FinalTableShuffleSeat,
    ActiveShowCardButton, // unused
    Rusult,
    SeatAction, // plays directly, unless WouldUndoAnAction
};

class NHPLOResultFXController final : public Behaviour {
public:
    using FXState = ::FXState;
    using LevelUps = std::vector<P_LEVEL_UP_INFO::LevelUpData>;

    // A P_Show_PCard_Open_CMD needs no request: the next result offers it.
    template <class M>
    void Push(const M& message) {
        _queues.Push(message);
    }
    // With playDirect the effect plays at once, beside the current one.
    void SetFXState(FXState state, int64_t gcKey, bool playDirect = false);
    // Ends the RunItMultiTime hold, or withdraws one whose turn has not come. Every other effect ends by itself.
    void DoReserveFXState();
    FXState GetState() const { return _currentFXState; }
    // True while an effect that is still to finish would draw older amounts over an action shown now.
    bool WouldUndoAnAction() const;
    // Stops what is playing, and forgets what is waiting.
    void Clear();
    // The same, but for the notices of a final table or a move, which outlast the entry that follows them. True while
    // one of those is still to finish.
    bool ClearHand();

    // Kept for the next result. A second call before then replaces the first.
    void SetLevelUpInfo(LevelUps levelUps) { _levelUpInfo = std::move(levelUps); }
    // Plays them, once, and gives the seconds to wait.
    double DisplayLevelUp();

private:
    using Table = OpenTable<NHPLOGameTable>;

    void OnApplicationPause(bool paused) override;
    void OnDisable() override { Clear(); }

    Routine PlayReserved();
    Routine Effect(FXState state);
    template <class M>
    Routine WithOldest(Routine (NHPLOResultFXController::*effect)(Table, M));

    // HandEffects.cpp
    void DoBuyin();
    Routine DoTableState(Table at, P_Table_State_INFO info);
    Routine DoAnteChipsMoveToPot(Table at, P_Ante_INFO info);
    Routine DoBlindAndPostChips(Table at, P_Blind_INFO info);
    Routine DoHoleCardDealing(Table at, P_PCard_INFO info);
    Routine DoActionTime(Table at, P_Time_INFO info);
    void DoPlayerAction();
    Routine DoBettingChipsMoveToPot(Table at, P_ChipTable_INFO info);
    Routine DoCommunityCardDealing(Table at, P_BCard_INFO info);

    // ActionEffect.cpp
    Routine DoSeatAction(Table at, P_Select_INFO info);

    // ShowdownEffects.cpp
    Routine DoCardOpenShowdown(Table at, P_PCard_Show_INFO info);
    Routine DoShowCard(Table at, P_Show_PCard_Open_INFO info);
    Routine DoWinProb(Table at, P_Win_Prob_INFO info);
    Routine DoPlayResult(Table at, P_Result_INFO info);

    // TournamentEffects.cpp
    Routine DoFinalTableNotice(Table at, P_TGM_Enter_Final_Table_INFO info);
    Routine DoFinalTableShuffleSeat(Table at, P_TGM_Notice_NOTI info);

    int64_t _gcKey = 0;
    FXState _currentFXState = FXState::Waiting;
    std::deque<FXState> _queueReserveFXState;
    MessageQueues<P_Buyin_INFO, P_BCard_INFO, P_PCard_Show_INFO, P_Ante_INFO, P_Blind_INFO, P_PCard_INFO, P_Time_INFO,
                  P_Win_Prob_INFO, P_ChipTable_INFO, P_Show_PCard_Open_INFO, P_Table_State_INFO, P_Show_PCard_Open_CMD,
                  P_TGM_Enter_Final_Table_INFO, P_TGM_Notice_NOTI, P_Result_INFO, P_Select_INFO>
        _queues;
    LevelUps _levelUpInfo;
};
