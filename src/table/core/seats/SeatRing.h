#pragma once

#include "table/core/seats/PlayerSeat.h"

class GameTable;
class TableInfo;

// The seats of one table (ui/Table/seats/SeatRing.qml), by display index. The template has a `_seatRingObject` for
// each ring type, in order, with the slots "Seat_0", "Seat_1"..., each holding a "Button" for the dealer button.
// An Open-face template needs only the first two, and holds ready-made seat views in `_goOFCPlayerSeat_2` and `_3`.
class SeatRing final : public Behaviour {
public:
    using RingType = DataManager::SeatRingType;

    void Initialized(GameTable* gameTable, int64_t gcKey, _e_game_limit gameLimit, RingType ringType,
                     const Node& foldCardDest);
    void SetRingType(RingType ringType);
    RingType GetRingType() const { return _RingType; }
    Node GetSeatRingObject(RingType ringType) const;
    GameTable* GetTable() const { return _gameTable; }
    // Null once the record has gone.
    std::shared_ptr<TableInfo> GetTableInfo() const;
    // The table is in front, so it may be heard.
    bool IsShow() const;

    // Destroys the seat views.
    void Clear();
    void Reset();
    // Binds each view to the record at its display index, and redraws it. Running timers go with their records.
    void ArrangeSeat();
    void RefreshSeat();
    void HideSelectEffect();
    void RefreshCardImage();
    // The running timers show their time left at once, as the table comes in front.
    void RedrawTimers();
    // For the shuffle of a final table: hides the players, then seats them one by one.
    void ShowPlayerSeat(bool show);
    void PlayTakeSeatAnimation();

    // While the player is seated at Hold'em or Omaha, the larger own-seat view stands in for the view of that slot,
    // in all of these. A seat that the ring lacks gives null.
    PlayerSeat* GetPlayerSeat(int displaySeatIndex) const;
    PlayerSeat* GetPlayerSeatByUser(int64_t userNumber) const;
    PlayerSeat* GetMyPlayerSeat() const;
    std::vector<PlayerSeat*> GetPlayerSeatList() const;

    bool IsEmptySeat(int displaySeatIndex) const;
    bool IsCardReceivableSeat(int displaySeatIndex) const;
    // -1 while the player is not seated.
    int GetMyPlayerRealSeatIndex() const;
    int GetMyPlayerDisplaySeatIndex() const;
    QPointF GetDealerButtonSlotPosition(int displaySeatIndex) const;
    Node GetDealerButtonSlotTransform(int displaySeatIndex) const;

private:
    // With both views of the own-seat slot.
    std::vector<PlayerSeat*> AllViews() const;
    Node Slot(int displaySeatIndex) const;
    PlayerSeat* PlaceOpenFaceSeat(int displaySeatIndex) const;
    std::shared_ptr<SeatInfo> MySeatInfo() const;
    void ToggleMyPlayerSeat();
    Routine DoTakeSeats();

    UI_FIELDS(Node, _seatRingObject);
    RingType _RingType = RingType::SixMax;
    Weak<GameTable> _gameTable;
    Weak<PlayerSeat> _myPlayerSeat;
    std::vector<Weak<PlayerSeat>> _playerSeatList;
    bool _isOpenFace = false;
};
