#pragma once

// The first tab of a tournament's information: the clock, the registration window, buy-in, prize pool, players and the
// rules. While shown it streams the tournament's details, tells the popup its state and whether late registration is
// open, and greys the host's edit button shortly before the start.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "tournament/info/MttGameInfo.h"
#include "tournament/info/MttStructure.h"

class JQVariant;

class Information_InfoPanel final : public Behaviour {
public:
    int32_t GetBlindUp() const { return _blindUp; }
    int32_t GetLateReg() const { return _lateReg; }

    void UpdateInfo(const P_MTT_Detail_Info_RES& info);
    void UpdateChangeInfo(const P_MTT_Lobby_Detail_Update_Data& update);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void slot_OnUpdateList(const JQVariant& bag);
    void DisplayMoneyIcon(bool clubChips);
    void ShowPrefix();
    void ShowSuffix();
    void ShowLateRegistration();
    void SetRemainTime();
    Routine CountDown();
    int64_t SecondsToStart() const;

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textPrefixTime);
    UI_FIELD(Label, _textTime);
    UI_FIELD(Label, _textSuffixTime);
    UI_FIELD(Node, _goBuyIn);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Node, _textBuyInFreeroll);
    UI_FIELD(Label, _textPrizePool);
    UI_FIELD(Label, _textLiveEventPrizePool);
    UI_FIELD(Label, _textAllUserCount);
    UI_FIELDS(Image, _imageMoneyType);
    UI_FIELD(Mtt_GameInfo, _gameInfoMemo);
    UI_FIELD(Mtt_GameInfo, _gameInfoNoMemo);
    UI_FIELD(Button, _goMttStructureBtn);
    UI_FIELD(MttStructure, _mttStructure);
    UI_FIELD(Node, _goContent);

    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    int32_t _blindUp = 0;
    int32_t _lateReg = 0;
    Button _editButtons;
    // Unix seconds.
    int64_t _startTime = 0;
    int64_t _regTime = 0;
    int64_t _endTime = 0;
    int64_t _lrTime = 0;
    bool _isLr = false;
    bool _isExistTournyMemo = false;
    int32_t _structNo = 0;
    _e_state _state = _e_state::none;
    Subscription _subscription;
    RoutineHandle _countDown;
};
