// What a host chooses for a club ring game, as plain values, and the scales that the creation tabs' sliders and
// lists stand for. The tabs read their controls into a form and write a form back into them; the creation request
// and the preset record are made from a form and a preset is read into one, so nothing here depends on the controls.
#pragma once

#include "protocol/WireEnums.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"

#include <QString>
#include <span>

namespace ring_game {

struct Stake {
    int32_t small = 0; // whole chips; 0 on the Open-face scale
    int32_t big = 0;   // the big blind, or the Open-face point value
};

// The scales of one kind of ring game: Hold'em and Omaha share one, Open-face has its own.
struct Kind {
    bool openFace = false;
    std::span<const Stake> stakes;
    std::span<const int> seats;      // by seat toggle
    std::span<const int> actionTime; // seconds, by toggle
    std::span<const int> autoStart;  // players, by entry
};

const Kind& HoldemOmaha();
const Kind& OpenFace();

// Buy-ins run from 10 to 500 big blinds (or point values) in steps of 10.
inline constexpr int kBuyinStep = 10;
inline constexpr int kLastBuyinPosition = 49;
inline constexpr int kLastRake = 5;           // percent
inline constexpr int kLastCap = 5;            // whole big blinds
inline constexpr int kLastAutoExtension = 23; // positions for 1 to 24 extensions
inline constexpr int kLastAutoTables = 9;     // positions for 1 to 10 tables
inline constexpr int kMinimumChipsPercent = 80;

int BuyinAt(int64_t position);                             // big blinds
int BuyinPositionOf(int bigBlinds);                        // whole division, as the slider stands
int RunningTimeAt(int64_t position);                       // minutes; off the scale 30
int RunningTimePositionOf(int minutes);                    // -1 when not on the scale
QString RunningTimeHours(int64_t position);                // "0.5", "1", ... "24"; empty off the scale
int WindowAt(int64_t position);                            // ratholing and call time, minutes; off the scale 15
int WindowPositionOf(int minutes);                         // -1 when not on the scale
int StakePositionOf(const Kind& kind, const Stake& stake); // -1 when not on the scale
QString StakeLabel(const Kind& kind, int64_t position);    // empty off the scale
// The top of the Open-face minimum-chips scale: 80 % of the minimum buy-in, in whole chips.
int64_t MinimumChipsTop(int32_t pointValue, int minimumBuyinBB);

struct Form {
    QString tableName;
    int stakePosition = 0;
    int seats = 9;
    int actionTime = 20;
    int minBuyinBB = 20;
    int maxBuyinBB = 100;
    int rakePercent = 1;
    int capBB = 0;
    uint8_t autoStart = 2;
    int runningTime = 60;
    uint8_t autoExtension = 12;
    uint8_t autoTables = 3;
    uint8_t ratholing = 0; // minutes, 0 off
    uint8_t callTime = 0;  // minutes, 0 off
    bool runItMultiTime = false;
    bool insurance = false;
    bool authorizedBuyin = false;
    bool gpsRestriction = false;
    bool ipRestriction = false;
    int64_t minimumChips = 0;                        // Open-face, whole chips
    _e_game_option variant = _e_game_option::normal; // Open-face: normal or progressive
    _e_game_limit limit = _e_game_limit::no_limit;   // Hold'em or Omaha; normal on the Open-face tab
};

// The defaults that each tab shows whenever it appears.
Form DefaultForm(const Kind& kind, int stakePosition);
_e_si_no GameKindOf(const Kind& kind, _e_game_limit limit); // none for a limit that has no kind

// `bannedWordsReplaced` is the table name as other players may see it.
_s_club_ringgame_option CreationRecord(const Kind& kind, const Form& form, const QString& bannedWordsReplaced,
                                       int32_t clubNumber, int32_t unionNumber, bool wholeUnion);
// `tableName` is the name as it is kept: Hold'em and Omaha keep the typed one, Open-face the replaced one.
_s_club_rg_preset PresetRecord(const Kind& kind, const Form& form, uint8_t slot, const QString& name,
                               const QString& tableName);
// A preset read back: every saved value as it was saved. Values that the controls cannot show keep what `current`
// holds, as the controls keep their positions for them; ratholing, call time and automatic start keep the saved value,
// which switches the control on or off and leaves its slider or entries when it is off their scale.
Form FormOf(const Kind& kind, const _s_club_rg_preset& preset, const Form& current);

} // namespace ring_game
