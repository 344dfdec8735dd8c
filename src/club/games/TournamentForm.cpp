/*
 * Converts a tournament form into a creation request or a preset and reads presets back. The
 * request carries chip prices in hundredths, the fee as an amount and the blind time in seconds,
 * while a preset keeps whole chips, the fee rate and the blind time in minutes, so values cannot
 * be copied from one to the other. Sit-and-go and multi-table presets share one block of fields:
 * CommonOf reads it for both, and each FormOf adds what its own record holds outside it.
 */
#include "club/games/TournamentForm.h"

#include "engine/services/Format.h"
#include "framework/text/TimeText.h"

#include <algorithm>

namespace tournament_form {
namespace {

// Needs least <= most, as std::clamp does.
int Within(int value, int least, int most) {
    return std::clamp(value, least, most);
}

} // namespace

// Empty text, or text that is no whole number, gives 0. A number below the lowest price is raised
// to it, and the rest round down to a step. Parsing in 64 bits lets a long number reach the cap
// before the cast to int.
int RoundPrice(const QString& typed) {
    bool ok = false;
    const qlonglong value = typed.trimmed().toLongLong(&ok);
    if (!ok || typed.trimmed().isEmpty())
        return 0;
    if (value < kLowestPrice)
        return kLowestPrice;
    return int(std::min<qlonglong>(value / kPriceStep * kPriceStep, kHighestPrice));
}

int FeeOf(int buyin, int rate) {
    // Cut to a whole chip: 250 at a rate of 5 gives 1250 / 100 = 12.
    return buyin * rate / 100;
}

QString BuyinLabel(int buyin, int rate) {
    // The total comes first, then its parts: 1000 at a rate of 10 shows 1100, with 1000 and 100 in
    // brackets.
    const int fee = FeeOf(buyin, rate);
    return Format("{0:N0} ({1:N0} + {2:N0})", buyin + fee, buyin, fee);
}

// The offset of the chosen day, not today's: across a change to or from summer time, today's would move the start by
// an hour.
int64_t StartSeconds(const QDateTime& local) {
    return GlobalFunction::ConvertToUTCTime(local).toSecsSinceEpoch();
}

QString StartTimeText(const QDateTime& local) {
    // Converts as StartSeconds does, so the text and the start that is sent name the same moment.
    return GlobalFunction::GetTimeString(GlobalFunction::ConvertToUTCTime(local), true);
}

_s_club_mtt_option CreationRecord(const Form& form, const QString& bannedWordsReplaced, int32_t clubNumber,
                                  int32_t unionNumber, bool wholeUnion) {
    // Every limit other than pot limit counts as Hold'em here; there is no "none" result as in the
    // ring games.
    const int32_t kind =
        form.limit == _e_game_limit::pot_limit ? int32_t(_e_si_no::OM_TOURNEY) : int32_t(_e_si_no::HO_TOURNEY);
    // The fee is cut to whole chips before it is multiplied, so it equals the one on the label:
    // 250 at a rate of 5 sends 1200, not 1250. A start that is not a valid time is sent as 0.
    return {.data = {.club_no = clubNumber,
                     .game_type = kind,
                     .table_name = bannedWordsReplaced,
                     .player = form.players,
                     .action_time = form.actionTime,
                     .buy_in = form.buyin * 100,
                     .fee = FeeOf(form.buyin, form.feeRate) * 100,
                     .start_chip = form.startingChips,
                     .blindup_sec = form.blindsUp * 60,
                     .blind_speed = form.speed,
                     .authorized_buyin = uint8_t(form.authorizedBuyin),
                     .restrict_gps = uint8_t(form.gpsRestriction),
                     .restrict_ip = uint8_t(form.ipRestriction),
                     .union_no = unionNumber,
                     .union_all = uint8_t(wholeUnion),
                     .double_buyin = uint8_t(form.doubleBuyin)},
            .percent = form.payoutPercent,
            .num_rebuyin = form.rebuys,
            .multiple_addon = form.addOn,
            .lr_value = form.lateLevel,
            .player_min = form.minEntrants,
            .player_max = form.maxEntrants,
            .start_dt = form.start.isValid() ? StartSeconds(form.start) : 0,
            .guaranteed = form.guaranteed * 100,
            .enable_break = uint8_t(form.breaks),
            .rebuyin_Amount = form.rebuyPrice * 100,
            .addon_Amount = form.addOnPrice * 100};
}

// The prices go in without the factor 100, and the fee field holds the rate. Limit, start and the
// GPS and IP restrictions are not written, so a load keeps those of the current form. Double
// buy-in sits outside the shared block, whose own field stays 0.
_s_club_mtt_preset PresetRecord(const Form& form, uint8_t slot, const QString& name, const QString& tableName) {
    return {.data = {.preset_no = slot,
                     .preset_name = name,
                     .name = tableName,
                     .players = form.players,
                     .action_time = form.actionTime,
                     .buy_in = form.buyin,
                     .fee = form.feeRate,
                     .starting_chip_amount = form.startingChips,
                     .blinds_up = form.blindsUp,
                     .gamespeed = form.speed,
                     .authorized_buyin = uint8_t(form.authorizedBuyin),
                     .rebuyin_Amount = form.rebuyPrice,
                     .addon_Amount = form.addOnPrice,
                     .double_buyin = 0},
            .double_buyin = uint8_t(form.doubleBuyin),
            .prize_pool = form.payoutPercent,
            .rebuyin_cnt = form.rebuys,
            .addon = form.addOn,
            .later_registration_lv = form.lateLevel,
            .min_players = form.minEntrants,
            .max_players = form.maxEntrants,
            .gtd_prize_pool = form.guaranteed,
            .break_ON = uint8_t(form.breaks)};
}

namespace {

// Fields with a fixed choice, such as seats or fee rate, keep the current value when the saved one
// is not offered; counts are forced into their range instead.
Form CommonOf(const _s_club_preset_public& common, const Form& current) {
    Form form = current;
    form.tableName = common.name;
    if (common.players == 6 || common.players == 9)
        form.players = common.players;
    if (common.action_time == 15 || common.action_time == 20 || common.action_time == 30)
        form.actionTime = common.action_time;
    // A preset keeps its prices in whole chips, as they were saved, and they come back as they stand: read a hundred
    // times over, every load would raise them to the highest price.
    const auto price = [](int32_t whole) { return whole > 0 ? RoundPrice(QString::number(whole)) : 0; };
    // A saved 0 stays 0, meaning no price; RoundPrice alone would turn it into the lowest price.
    form.buyin = price(common.buy_in);
    form.rebuyPrice = price(common.rebuyin_Amount);
    form.addOnPrice = price(common.addon_Amount);
    if (std::ranges::find(kFeeRates, common.fee) != std::end(kFeeRates))
        form.feeRate = common.fee;
    // Whole thousands, rounded down but at least one: 500 gives 0, is raised to 1 and comes back
    // as 1000.
    form.startingChips = Within(common.starting_chip_amount / 1000, 1, kLastStartingChipsPosition + 1) * 1000;
    form.blindsUp = Within(common.blinds_up, 1, kLastBlindsUpPosition + 1);
    if (common.gamespeed == 1 || common.gamespeed == 2)
        form.speed = common.gamespeed;
    form.authorizedBuyin = common.authorized_buyin == 1;
    form.doubleBuyin = common.double_buyin == 1;
    return form;
}

} // namespace

_s_club_sng_preset SitAndGoPresetRecord(const Form& form, uint8_t slot, const QString& name, const QString& tableName) {
    _s_club_sng_preset preset{.data = PresetRecord(form, slot, name, tableName).data,
                              .restrict_gps = uint8_t(form.gpsRestriction),
                              .restrict_ip = uint8_t(form.ipRestriction)};
    // Set again because PresetRecord leaves this field at 0, and the sit-and-go record has no
    // other place for it.
    preset.data.double_buyin = uint8_t(form.doubleBuyin);
    // A sit-and-go keeps no rebuy or add-on price, so loading one sets both to 0 in the form.
    preset.data.rebuyin_Amount = preset.data.addon_Amount = 0;
    return preset;
}

Form FormOf(const _s_club_sng_preset& preset, const Form& current) {
    Form form = CommonOf(preset.data, current);
    form.gpsRestriction = preset.restrict_gps == 1;
    form.ipRestriction = preset.restrict_ip == 1;
    return form;
}

Form FormOf(const _s_club_mtt_preset& preset, const Form& current) {
    Form form = CommonOf(preset.data, current);
    // Must follow CommonOf, which has just set this from the shared block, where a multi-table
    // preset holds 0.
    form.doubleBuyin = preset.double_buyin == 1;
    if (preset.prize_pool == 10 || preset.prize_pool == 15)
        form.payoutPercent = preset.prize_pool;
    // Tested before the clamp, which would otherwise force the unlimited mark into 0 to 3.
    form.rebuys = preset.rebuyin_cnt == kUnlimitedRebuys ? kUnlimitedRebuys : Within(preset.rebuyin_cnt, 0, 3);
    // An add-on off the list's positions leaves the choice as it is.
    if (preset.addon >= 0 && preset.addon <= 4)
        form.addOn = preset.addon;
    form.lateLevel = Within(preset.later_registration_lv, 0, kLastLateLevelPosition + 1);
    // Entrants come in fives, rounded down but at least 5: a saved 3 gives 0, is raised to 1 and
    // becomes 5.
    form.maxEntrants = Within(preset.max_players / 5, 1, kLastEntrantsPosition + 1) * 5;
    // Read after the maximum, which caps it: a saved minimum above the maximum comes down to it.
    form.minEntrants = std::min(Within(preset.min_players / 5, 1, kLastEntrantsPosition + 1) * 5, form.maxEntrants);
    form.guaranteed = std::max<int64_t>(preset.gtd_prize_pool, 0);
    form.breaks = preset.break_ON == 1;
    return form;
}

} // namespace tournament_form
