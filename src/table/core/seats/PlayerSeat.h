#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "table/core/records/PlayerEquity.h"

#include <memory>

class AcquiredChipsFX;
class CommunityController;
class LevelUpFX;
class PlayerHoleCards;
class PlayerPortrait;
class PlayerStatusPanel;
class SeatInfo;
class TimeBank;
class WinProb;

// The view of one seat (ui/Table/seats/Seat.qml): empty, reserved, or a player. The ring binds it to a record, which
// it holds weakly. Every companion is optional, so any of their getters may give null.
class PlayerSeat : public Behaviour {
public:
    virtual void Initialize(int64_t gcKey, int displaySeatIndex, _e_game_limit gameLimit,
                            DataManager::SeatRingType ringType, const Node& foldCardDest);
    // Forgets the hand.
    virtual void Reset();
    // Shows the right state at once, and the player's portrait, name and stack after the delay.
    virtual void Refresh(double delay = 0);
    void Clear();

    // Another record wipes what the view showed of the last one's hand.
    void SetSeatInfo(const std::shared_ptr<SeatInfo>& seatInfo);
    std::shared_ptr<SeatInfo> GetSeatInfo() const { return _seatInfo.lock(); }
    bool IsMySeat() const;
    int64_t GetGCKey() const { return _gcKey; }
    void SetGCKey(int64_t gcKey) { _gcKey = gcKey; }
    int GetSeatIndex() const { return _seatIndex; }

    void RefreshState();
    // The seat has acted, with an _e_select_flag: its timer stops, and a fold takes its cards.
    void SetAction(uint32_t action);
    void DisplayFold(bool fold) const { _goFoldImage.SetActive(fold); }
    // The equity is in hundredths of a percent.
    void DisplayWinProb(bool show, int equity, Equity type, double delay);
    void DisplayTag(int tag, bool isMySeat, bool hasNote) const;
    void DisplayRebuyEffect(bool show, int64_t amount);
    void PlayTakeSeatAnimation();
    // Whether the player can afford the table's minimum buy-in. If not, the player has been told.
    bool CheckBuyinCurrency() const;

    PlayerPortrait* GetPlayerPortrait() const { return _portrait; }
    PlayerHoleCards* GetHoleCards() const { return _holeCards; }
    PlayerStatusPanel* GetPlayerStatusPanel() const { return _statusPanel; }
    TimeBank* GetTimeBank() const { return _timer; }
    CommunityController* GetCommunityController() const;
    // These are made on first use, below the marker of the same name.
    AcquiredChipsFX* GetAcquiredChipsFX();
    AcquiredChipsFX* GetAcquiredPayOutChipsFX();
    LevelUpFX* GetLevelUpFX();

protected:
    // A derived class that overrides it calls it first.
    void Awake() override;
    void OnClickPlayerSeat();
    virtual void OnClickEmptySeat();
    // Portrait, name, stack, flag, state and marks.
    void ShowPlayer();

    UI_FIELD(Node, _goPlayState);
    UI_FIELD(Button, _goEmptyState);
    UI_FIELD(Node, _goReserveState);
    UI_OPTIONAL(Button, _buttonPlayer);
    UI_OPTIONAL(Node, _goFoldImage);
    UI_OPTIONAL(Node, _goAmbassador);
    UI_OPTIONAL(Node, _goTeamPro);
    UI_OPTIONAL(Panel, _imageProfileTag);
    UI_OPTIONAL(Icon, _imageNoteTag);

private:
    void ResetHand();
    Routine DoRequestSeatWithLocation();

    UI_OPTIONAL(Node, _playerPortrait);
    UI_OPTIONAL(Node, _playerHoleCards);
    UI_OPTIONAL(Node, _playerStatusPanel);
    UI_OPTIONAL(Node, _timeBank);
    UI_OPTIONAL(Node, _winProb);
    UI_OPTIONAL(Node, _acquiredChipsFX);
    UI_OPTIONAL(Node, _acquiredPayOutChipsFX);
    UI_OPTIONAL(Node, _levelUpFX);
    UI_OPTIONAL(Node, _communityController);
    UI_OPTIONAL(Node, _goRebuyEffect);
    UI_OPTIONAL(Node, _destTmTakeSeatAni);
    // Children of the view, so they live as long as it does.
    PlayerPortrait* _portrait = nullptr;
    PlayerHoleCards* _holeCards = nullptr;
    PlayerStatusPanel* _statusPanel = nullptr;
    TimeBank* _timer = nullptr;

    std::weak_ptr<SeatInfo> _seatInfo;
    int64_t _gcKey = 0;
    int _seatIndex = -1;
    RoutineHandle _seatRequest;
};
