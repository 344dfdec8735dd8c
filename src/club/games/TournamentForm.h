// What a host chooses for a club multi-table tournament, as plain values, and how it becomes the creation request
// and the preset record and comes back from a preset. Prices are whole club chips here; the request carries
// hundredths, the preset whole chips.
#pragma once

#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"

#include <QDateTime>
#include <QString>

namespace tournament_form {

inline constexpr int kLowestPrice = 10; // whole chips
inline constexpr int kHighestPrice = 10000;
inline constexpr int kPriceStep = 10;
inline constexpr int kFeeRates[] = {0, 5, 10, 15, 20};
inline constexpr int kLastStartingChipsPosition = 19; // 1,000 to 20,000
inline constexpr int kLastBlindsUpPosition = 29;      // 1 to 30 minutes
inline constexpr int kLastLateLevelPosition = 14;     // levels 1 to 15
inline constexpr int kLastEntrantsPosition = 99;      // 5 to 500
inline constexpr int kUnlimitedRebuys = -1;

// A typed price: at least 10, down to a multiple of 10, at most 10,000. Empty text stays empty (0).
int RoundPrice(const QString& typed);
int FeeOf(int buyin, int rate); // whole chips
// "1,353 (1,230 + 123)".
QString BuyinLabel(int buyin, int rate);

struct Form {
    QString tableName;
    _e_game_limit limit = _e_game_limit::no_limit;
    int players = 9; // seats per table
    int actionTime = 20;
    int buyin = 0; // whole chips
    int feeRate = 10;
    bool doubleBuyin = false;
    int startingChips = 3000;
    int blindsUp = 5;  // minutes
    uint8_t speed = 1; // 1 standard, 2 turbo
    int rebuys = 2;    // 0 none, 1 to 3, -1 unlimited
    int addOn = 2;     // 0 none
    int rebuyPrice = 0;
    int addOnPrice = 0;
    int lateLevel = 5; // 0 off
    int minEntrants = 5;
    int maxEntrants = 500;
    uint8_t payoutPercent = 10;
    int64_t guaranteed = 0; // whole chips
    bool breaks = true;
    bool authorizedBuyin = false;
    bool gpsRestriction = false;
    bool ipRestriction = false;
    QDateTime start; // local wall-clock time; invalid until chosen
};

// The start in Unix seconds, with the offset of the chosen date itself.
int64_t StartSeconds(const QDateTime& local);
// A new start as the server takes it: UTC text, "2024-03-01 12:00:00", converted the same way.
QString StartTimeText(const QDateTime& local);

_s_club_mtt_option CreationRecord(const Form& form, const QString& bannedWordsReplaced, int32_t clubNumber,
                                  int32_t unionNumber, bool wholeUnion);
_s_club_mtt_preset PresetRecord(const Form& form, uint8_t slot, const QString& name, const QString& tableName);
// A sit-and-go has the common settings only; its preset also keeps the location and network restriction.
_s_club_sng_preset SitAndGoPresetRecord(const Form& form, uint8_t slot, const QString& name, const QString& tableName);
Form FormOf(const _s_club_sng_preset& preset, const Form& current);
// Every saved value as it was saved: neither the fee nor the add-on touches the saved prices or rebuys. Location and
// network restriction and the start are not saved and keep `current`'s.
Form FormOf(const _s_club_mtt_preset& preset, const Form& current);

} // namespace tournament_form
