// Writes a Hold'em or Omaha hand in the format of the client's hand-history viewer.
#pragma once

#include "protocol/table/HandHistoryRecord.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/table/rules/Insurance.h"

#include <set>

namespace sandbox {

class HandLog {
public:
    // Call before any chips have moved.
    HandLog(const Hand& hand, std::map<int, Persona> players, int tableNo, int64_t handNumber, const QDateTime& time);

    void Acted(const Hand& hand, int seat, _e_game_log_subcode action, Chips chips);
    void DealtStreet(const Hand& hand, size_t newCards);
    void Insured(const Policy& policy, Chips mandatory);
    // `staked` is what each seat had in the pots, and `shown` the seats whose cards everyone saw.
    void Settled(const Hand& hand, const std::vector<Run>& runs, const std::map<int, Chips>& staked,
                 const std::set<int>& shown, const Insurance& insurance);

    P_Hnd_Hst_Data For(int64_t readerUserNo) const;

private:
    // The player's name and unshown cards are filled in for each reader.
    struct Line {
        P_Hnd_Hst_Data::_s_data data;
        int seat = -1;
    };

    QString Name(int seat, int64_t readerUserNo) const;

    int64_t _handNumber;
    std::map<int, Persona> _players;
    std::map<int, _e_game_log_subcode> _positions;
    std::map<int, Cards> _holes;
    std::set<int> _shown;
    std::vector<Line> _lines;
};

} // namespace sandbox
