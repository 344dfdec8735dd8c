#pragma once

#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "table/core/chips/Chips.h"

#include <memory>

class SeatRing;
class TableInfo;

// The bets and pots of a Hold'em or Omaha table (ui/Table/felt/Pots.qml) and the flights between them. The server
// decides every amount. Seats are display indexes; a seat or pot that the table lacks is skipped.
class ChipsController final : public Behaviour {
public:
    using MoneyType = DataManager::MoneyType;

    // The layout's slots each hold the markers "Chip" and "AcquiredChips".
    void Initialized(const Node& seatRingObject, int seatCount, int32_t clubNumber);
    // Also ends every flight, and whatever was still to be shown.
    void Reset();

    Chips* GetChips(int displaySeatIndex) const;
    // Redraws every bet from the record.
    void ArrangeBettingChips(const TableInfo& table);
    void PlayBettingChipAnimation(int displaySeatIndex, int64_t chip, uint32_t action, MoneyType moneyType,
                                  double delay);
    // Shows the posted antes, then sweeps them into the pot.
    void PlayAnteChipAnimation(const TableInfo& table, double delay);
    // Then redraws the pots from the record. Gives the seconds of the flight: 0 when nothing is bet.
    double AllBettingChipsMoveToPot();

    // An amount of 0 hides the pot.
    void DisplayPot(int potIndex, int64_t amount, MoneyType moneyType);
    void ClearPot();
    void DisplayRunitMultiPot(int potIndex, int64_t amount, MoneyType moneyType);
    void ClearRunitMultiPot();
    void DisplayInsurancePremium(int potIndex, int64_t amount);
    void ResetInsurancePremium();

    // Pays the pots from the last to the main one, all winners of a pot together.
    void PlayResultChipDistributionAnimation(const TableInfo& table,
                                             const std::vector<P_Result_INFO::POT_RETURN>& potReturnList);
    // Pays the winners of one board, one after another.
    void PlayResultChipRitDistributionAnimation(const TableInfo& table,
                                                const std::vector<P_RIT_Result_INFO::RESULT_DATA>& resultList,
                                                int potIndex);
    // A new stack flies between two places and vanishes. Gives `time`.
    double MoveChip(const Node& from, const Node& to, MoneyType moneyType, double time);

private:
    std::shared_ptr<TableInfo> Table() const;
    void ShowPot(const Node& place, int64_t amount, MoneyType moneyType);
    void RefreshPots();
    // The chips are heard for a seat that has its record, and fly only to one with a player.
    void PaySeat(const Node& pot, int realSeatIndex, bool withSound = true);
    void PlayChipsSound() const;

    Routine DoCollectAntes(double delay);
    Routine DoFinishSweep();
    Routine DoPayPots(std::vector<P_Result_INFO::POT_RETURN> pots);
    Routine DoPayBoard(std::vector<int> realSeats, int potIndex);

    UI_FIELDS(Node, _potList);
    UI_FIELDS(Node, _runitmultiPotList);
    UI_FIELDS(Node, _aiiPremiumList);
    Weak<SeatRing> _seatRing;
    // A seat's stack is made at its first bet: most seats bet in few hands, and none before the table is drawn.
    std::vector<Node> _bettingChipPlaces;
    mutable std::vector<Weak<Chips>> _bettingChipsList;
    std::vector<Node> _transformAcquiredChipSlotList;
    MoneyType _chipType = MoneyType::Gold;
};
