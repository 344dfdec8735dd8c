/*
 * Holds the scales of both kinds of ring game and converts between positions, form values and wire
 * records. CreationRecord turns a form into a request, and PresetRecord takes its values from that
 * same request, so both records carry amounts in hundredths. FormOf goes the other way: it starts
 * from the current form, divides by 100 and takes over what fits the scales. A form holds its
 * stake as a position in the kind's list, so the order of a stake list is part of what a form
 * means.
 */
#include "club/games/RingGameForm.h"

#include "engine/services/Format.h"

#include <algorithm>
#include <array>

namespace ring_game {
namespace {

// No small blind and no big blind occurs twice, so FormOf can find a stake from either blind
// alone. A new entry must keep that.
constexpr std::array kBlinds{Stake{1, 2},        Stake{2, 5},       Stake{5, 10},      Stake{10, 20},
                             Stake{25, 50},      Stake{50, 100},    Stake{100, 200},   Stake{250, 500},
                             Stake{500, 1000},   Stake{1000, 2000}, Stake{2500, 5000}, Stake{5000, 10000},
                             Stake{10000, 20000}};
constexpr std::array kPoints{Stake{0, 1},   Stake{0, 5},   Stake{0, 10},   Stake{0, 50},   Stake{0, 100},
                             Stake{0, 300}, Stake{0, 500}, Stake{0, 1000}, Stake{0, 3000}, Stake{0, 5000}};
constexpr std::array kHoldemSeats{2, 6, 9};
constexpr std::array kOpenFaceSeats{2, 3};
constexpr std::array kHoldemTimes{15, 20, 30};
constexpr std::array kOpenFaceTimes{90, 120, 150};
constexpr std::array kHoldemStarts{2, 3, 4, 5};
constexpr std::array kOpenFaceStarts{2, 3};
// Minutes. The first entry is also what RunningTimeAt returns off the scale, so putting a shorter
// time in front changes that fallback.
constexpr std::array kRunningTimes{30, 60, 120, 180, 300, 480, 720, 1440};
constexpr std::array kWindows{15, 20, 30, 45, 60};

// Matches the exact value without rounding to a neighbour: in kWindows 20 gives 1, while 25 gives
// -1.
template <class Values>
int PositionIn(const Values& values, int value) {
    const auto found = std::ranges::find(values, value);
    return found == std::end(values) ? -1 : int(found - std::begin(values));
}

// Checked while the position is still signed: cast to size_t first, -1 would become a huge index.
bool OnScale(int64_t position, size_t size) {
    return position >= 0 && position < int64_t(size);
}

} // namespace

const Kind& HoldemOmaha() {
    // The spans only point at the arrays above, which live as long as the program, so the returned
    // reference stays valid.
    static const Kind kind{false, kBlinds, kHoldemSeats, kHoldemTimes, kHoldemStarts};
    return kind;
}

const Kind& OpenFace() {
    static const Kind kind{true, kPoints, kOpenFaceSeats, kOpenFaceTimes, kOpenFaceStarts};
    return kind;
}

int BuyinAt(int64_t position) {
    // Clamped in 64 bits before the cast to int, so a huge position cannot wrap. Position 0 gives
    // 10, 49 gives 500, and anything beyond stays at 500.
    return int(std::clamp<int64_t>(position, 0, kLastBuyinPosition) + 1) * kBuyinStep;
}

int BuyinPositionOf(int bigBlinds) {
    // Rounds down to a step: 25 / 10 - 1 is position 1, which BuyinAt reads as 20. Anything below
    // 10 gives -1 and is raised to position 0.
    return std::clamp(bigBlinds / kBuyinStep - 1, 0, kLastBuyinPosition);
}

int RunningTimeAt(int64_t position) {
    return OnScale(position, kRunningTimes.size()) ? kRunningTimes[size_t(position)] : kRunningTimes[0];
}

int RunningTimePositionOf(int minutes) {
    return PositionIn(kRunningTimes, minutes);
}

QString RunningTimeHours(int64_t position) {
    if (!OnScale(position, kRunningTimes.size()))
        return {};
    const int minutes = kRunningTimes[size_t(position)];
    // One decimal, cut off and not rounded: 30 minutes give 0 hours and 30 * 10 / 60 = 5, so
    // "0.5"; 120 give "2". A time that is no multiple of 6 minutes would lose its remainder here.
    return minutes % 60 ? Format("{0}.{1}", minutes / 60, minutes % 60 * 10 / 60) : QString::number(minutes / 60);
}

int WindowAt(int64_t position) {
    return OnScale(position, kWindows.size()) ? kWindows[size_t(position)] : kWindows[0];
}

int WindowPositionOf(int minutes) {
    return PositionIn(kWindows, minutes);
}

// Open-face compares the point value alone, so a caller may leave the small blind at 0. Hold'em
// and Omaha need both blinds to match.
int StakePositionOf(const Kind& kind, const Stake& stake) {
    const auto found = std::ranges::find_if(kind.stakes, [&](const Stake& one) {
        return one.big == stake.big && (kind.openFace || one.small == stake.small);
    });
    return found == kind.stakes.end() ? -1 : int(found - kind.stakes.begin());
}

QString StakeLabel(const Kind& kind, int64_t position) {
    if (!OnScale(position, kind.stakes.size()))
        return {};
    const Stake& stake = kind.stakes[size_t(position)];
    return kind.openFace ? Format("{0:N0}", stake.big) : Format("{0:N0} / {1:N0}", stake.small, stake.big);
}

int64_t MinimumChipsTop(int32_t pointValue, int minimumBuyinBB) {
    // The first factor is widened so that the whole product is formed in 64 bits, and the division
    // comes last to lose no more than a fraction of a chip. A point value of 300 with a minimum
    // buy-in of 50 gives 300 * 50 * 80 / 100 = 12,000.
    return int64_t(pointValue) * minimumBuyinBB * kMinimumChipsPercent / 100;
}

// For Open-face the position must be on the stake scale, because it indexes the list unchecked.
// Hold'em and Omaha only store it.
Form DefaultForm(const Kind& kind, int stakePosition) {
    Form form;
    form.stakePosition = stakePosition;
    if (kind.openFace) {
        form.seats = 3;
        form.actionTime = 150;
        form.minBuyinBB = 50;
        form.limit = _e_game_limit::normal;
        // Starts at the top of its scale, so it has to follow the minimum buy-in set above: a
        // point value of 100 gives 100 * 50 * 80 / 100 = 4,000.
        form.minimumChips = MinimumChipsTop(kind.stakes[size_t(stakePosition)].big, form.minBuyinBB);
    }
    return form;
}

// Open-face has one kind whatever the limit says; for the others the limit alone tells Hold'em
// from Omaha.
_e_si_no GameKindOf(const Kind& kind, _e_game_limit limit) {
    if (kind.openFace)
        return _e_si_no::OFC_NORMAL;
    switch (limit) {
    case _e_game_limit::no_limit: return _e_si_no::HO_NORMAL;
    case _e_game_limit::pot_limit: return _e_si_no::OM_NORMAL;
    default: return _e_si_no::none;
    }
}

_s_club_ringgame_option CreationRecord(const Kind& kind, const Form& form, const QString& bannedWordsReplaced,
                                       int32_t clubNumber, int32_t unionNumber, bool wholeUnion) {
    // A position off the scale takes the nearest end of the list, so the index is valid for any
    // form.
    const Stake stake = kind.stakes[size_t(std::clamp<int>(form.stakePosition, 0, int(kind.stakes.size()) - 1))];
    // Chips, rake and cap leave as hundredths: blinds 1 / 2 travel as 100 and 200, a rake of 5 %
    // as 500. Buy-ins stay counts of big blinds. Open-face sends its point value in sb with 0 in
    // bb, and switches off running it several times, insurance and call time whatever the form
    // holds. FormOf undoes these factors, so the two must change together.
    return {.club_no = clubNumber,
            .game_type = int32_t(GameKindOf(kind, form.limit)),
            .game_option_type = kind.openFace ? form.variant : _e_game_option::normal,
            .table_name = bannedWordsReplaced,
            .max_player = form.seats,
            .action_time = form.actionTime,
            .sb = (kind.openFace ? stake.big : stake.small) * 100,
            .bb = kind.openFace ? 0 : stake.big * 100,
            .min_buy_in = form.minBuyinBB,
            .max_buy_in = form.maxBuyinBB,
            .rake = form.rakePercent * 100,
            .rake_cap = form.capBB * 100,
            .auto_start = form.autoStart,
            .running_time = form.runningTime,
            .min_chip = kind.openFace ? int32_t(form.minimumChips * 100) : 0,
            .autoextention = form.autoExtension,
            .autocopy = form.autoTables,
            .ratholing = form.ratholing,
            .enable_rimt = uint8_t(!kind.openFace && form.runItMultiTime),
            .enable_insurance = uint8_t(!kind.openFace && form.insurance),
            .authorized_buyin = uint8_t(form.authorizedBuyin),
            .restrict_gps = uint8_t(form.gpsRestriction),
            .restrict_ip = uint8_t(form.ipRestriction),
            .union_no = unionNumber,
            .union_all = uint8_t(wholeUnion),
            .call_time_minutes = kind.openFace ? uint8_t(0) : form.callTime};
}

_s_club_rg_preset PresetRecord(const Kind& kind, const Form& form, uint8_t slot, const QString& name,
                               const QString& tableName) {
    // Taking the values from the creation record keeps both in the same units. The zero club and
    // union are placeholders that are not copied into the preset. The game kind is not copied
    // either, so a loaded preset leaves the form's limit as it was.
    const _s_club_ringgame_option game = CreationRecord(kind, form, tableName, 0, 0, false);
    return {.preset_no = slot,
            .preset_name = name,
            .go_type = kind.openFace ? form.variant : _e_game_option::normal,
            .tablename = tableName,
            .Table_Max_Players = game.max_player,
            .action_time = game.action_time,
            .sb_amount = game.sb,
            .bb = game.bb,
            .min_buyin = game.min_buy_in,
            .max_buyin = game.max_buy_in,
            .rake = game.rake,
            .rake_cap = game.rake_cap,
            .auto_start = game.auto_start,
            .running_time = game.running_time,
            .re_buyin = game.min_chip, // hundredths, as in the creation record
            .auto_extention_ofoff = game.autoextention,
            .auto_table_generation_onoff = game.autocopy,
            // An Open-face preset keeps no ratholing, though its game is created with one.
            .ratholing_onoff = kind.openFace ? uint8_t(0) : game.ratholing,
            .run_it_multi_time = game.enable_rimt,
            .insurance = game.enable_insurance,
            .authorized_to_buyin = game.authorized_buyin,
            .gps_restriction = game.restrict_gps,
            .ip_restriction = game.restrict_ip,
            .call_time_minutes = game.call_time_minutes};
}

Form FormOf(const Kind& kind, const _s_club_rg_preset& preset, const Form& current) {
    Form form = current;
    form.tableName = preset.tablename;
    if (std::ranges::find(kind.actionTime, preset.action_time) != kind.actionTime.end())
        form.actionTime = preset.action_time;
    // Saved buy-ins snap down to a step and into 10 to 500: 45 comes back as 40, 900 as 500.
    form.minBuyinBB = BuyinAt(BuyinPositionOf(preset.min_buyin));
    form.maxBuyinBB = BuyinAt(BuyinPositionOf(preset.max_buyin));
    // The minimum gives way when the pair is reversed: 200 and 100 come back as 100 and 100.
    form.minBuyinBB = std::min(form.minBuyinBB, form.maxBuyinBB);
    if (const int rake = preset.rake / 100; rake >= 0 && rake <= kLastRake)
        form.rakePercent = rake;
    const int cap = preset.rake_cap / 100;
    // Unlike the rake, a cap outside 0 to 5 does not keep the current value but becomes 0.
    form.capBB = cap >= 0 && cap <= kLastCap ? cap : 0;
    if (RunningTimePositionOf(preset.running_time) >= 0)
        form.runningTime = preset.running_time;
    // The form holds the count, one more than the slider's position, hence the + 1. A saved 30
    // becomes 24, while 0 passes unchanged.
    form.autoExtension = std::min<uint8_t>(preset.auto_extention_ofoff, kLastAutoExtension + 1);
    form.autoTables = std::min<uint8_t>(preset.auto_table_generation_onoff, kLastAutoTables + 1);
    // Only a saved 1 switches these three on; any other value reads as off.
    form.authorizedBuyin = preset.authorized_to_buyin == 1;
    form.gpsRestriction = preset.gps_restriction == 1;
    form.ipRestriction = preset.ip_restriction == 1;
    // Ratholing, call time and automatic start switch on for any value but 0; a value off the scale leaves the
    // slider or the entries where they stand.
    if (std::ranges::find(kind.seats, preset.Table_Max_Players) != kind.seats.end())
        form.seats = preset.Table_Max_Players;
    if (kind.openFace) {
        // The point value was saved in sb_amount as hundredths, so 10000 looks up 100. One that is
        // not on the scale keeps the current stake.
        if (const int position = StakePositionOf(kind, {0, preset.sb_amount / 100}); position >= 0)
            form.stakePosition = position;
        // A saved 0 or 1 is the regular game: the record travels with 0 in this place.
        if (preset.go_type == _e_game_option::none || preset.go_type == _e_game_option::normal)
            form.variant = _e_game_option::normal;
        else if (preset.go_type == _e_game_option::progressive)
            form.variant = _e_game_option::progressive;
        // The top depends on the stake and the minimum buy-in, so both must be read before this.
        // With a point value of 100 and a minimum of 50 the top is 4,000, and a saved 500000,
        // which is 5,000 chips, is cut to it.
        const int64_t top = MinimumChipsTop(kind.stakes[size_t(form.stakePosition)].big, form.minBuyinBB);
        form.minimumChips = std::clamp<int64_t>(preset.re_buyin / 100, 0, top);
    } else {
        // The big blind decides when both blinds are on the scale; a big blind off it keeps the small blind's.
        for (const Stake& stake : kind.stakes) {
            if (stake.small == preset.sb_amount / 100)
                form.stakePosition = StakePositionOf(kind, stake);
        }
        // This loop must run second, because its match overwrites the first one. Saved blinds of
        // 100 and 500 match 1 / 2 by the small blind, position 0, and then 2 / 5 by the big blind,
        // position 1, which stays.
        for (const Stake& stake : kind.stakes) {
            if (stake.big == preset.bb / 100)
                form.stakePosition = StakePositionOf(kind, stake);
        }
        // These four are read for Hold'em and Omaha alone; an Open-face load leaves them as the
        // current form has them.
        form.ratholing = preset.ratholing_onoff;
        form.callTime = preset.call_time_minutes;
        form.runItMultiTime = preset.run_it_multi_time == 1;
        form.insurance = preset.insurance == 1;
    }
    form.autoStart = preset.auto_start;
    return form;
}

} // namespace ring_game
