#pragma once

#include "protocol/WireEnums.h"

#include <QString>
#include <cstdint>

struct P_User_Data;

// The player in a seat. Amounts are in the unit of the table's money type.
class UserInfo {
public:
    UserInfo() = default;
    explicit UserInfo(const P_User_Data& data);

    // The stack is never negative.
    int64_t GetChip() const { return _chips; }
    void SetChip(int64_t chips);
    // Winnings only: a negative amount adds nothing.
    void SetAddChip(int64_t chips);

    // Call time, in seconds, runs down on the frame clock from the moment it is set.
    void SetRemainCallTime(int64_t seconds);
    int64_t GetRemainCallTime() const { return _remainCallTime; }
    int64_t GetCurrentCallTime() const;

    int64_t userNumber = 0;
    QString userID;
    QString nickName;
    QString avatarImageName;
    QString country;
    _e_client_label userLabel{};
    int32_t clubNum = 0;

    bool callTimeExcuted = false;
    bool callTimeComplete = false;
    // Of this stay at the table.
    int64_t totalBuyIn = 0;
    int64_t winLoss = 0;
    // What the viewing player keeps on this one.
    int32_t tag = 0;
    bool isHaveNote = false;

private:
    int64_t _chips = 0;
    int64_t _remainCallTime = 0;
    double _callTimeCountStartTime = 0;
};
