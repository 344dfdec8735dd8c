#pragma once

#include "protocol/table/OfcMessages.h"
#include "table/core/view/GameTable.h"
#include "table/ofc/OFCUIController.h"

class OFCPlayerSeat;

// An Open-face Chinese table (ui/Table/Ofc/OFCGameTable.qml). Its messages take effect as they arrive: there is no
// playback queue, and the end of a hand is not acknowledged.
class OFCGameTable final : public GameTable {
public:
    using State = gcs_gmOF::_e_state;

    void Initialize(const std::shared_ptr<TableInfo>& tableInfo) override;
    bool IsAction() const override;
    // A wish to leave after the hand outlasts this.
    void Reset() override;
    void RefreshCardImage() override;
    void RefrshOFCResultScore() override;

    void DisplayInfo(const TableInfo& table) const { _ofcUIController->DisplayTableInfo(table); }
    OFCUIController* GetUIController() const { return _ofcUIController; }
    // The view of a real seat; null, and logged, for a seat that the table does not have.
    OFCPlayerSeat* GetSeat(int realSeatIndex) const;
    OFCPlayerSeat* GetMySeat() const;

    // start_time resets the table, and so reads back as none.
    State GetState() const { return _tableState; }
    void SetState(State state);
    // The sit-out box shows during a hand, while the player's own deal does not need its place.
    void RefreshSitoutButton() const;

    void ShowStartUI() const;
    // Once the result has been read, leaves the table if the player asked to and nobody has earned fantasy land.
    void ScheduleReservedExit();

private:
    void ProcessReservedExit();
    void ClearTable() const;
    std::vector<OFCPlayerSeat*> Seats() const;

    UI_FIELD(OFCUIController, _ofcUIController);
    State _tableState = State::none;
    RoutineHandle _reservedExit;
};
