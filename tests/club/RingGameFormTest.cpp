/*
 * Checks how a host's ring game form becomes a record for the server and comes back from a saved
 * preset. The Kind, HoldemOmaha or OpenFace, decides the stakes and which fields travel.
 * CreationRecord and PresetRecord write a Form out, with stakes and minimum chips in hundredths,
 * and FormOf reads a preset back over the form now shown. PresetSlots keeps the presets of the
 * club and kind last asked for.
 */
#include "club/games/RingGameForm.h"
#include "club/games/PresetSlots.h"

#include <gtest/gtest.h>

namespace {

using namespace ring_game;

// Compares field by field, so a field added to Form must be added here too, or the preset round
// trip will not notice its loss. limit is not compared; the round trip copies it into the shown
// form itself.
bool operator==(const Form& a, const Form& b) {
    return a.tableName == b.tableName && a.stakePosition == b.stakePosition && a.seats == b.seats &&
           a.actionTime == b.actionTime && a.minBuyinBB == b.minBuyinBB && a.maxBuyinBB == b.maxBuyinBB &&
           a.rakePercent == b.rakePercent && a.capBB == b.capBB && a.autoStart == b.autoStart &&
           a.runningTime == b.runningTime && a.autoExtension == b.autoExtension && a.autoTables == b.autoTables &&
           a.ratholing == b.ratholing && a.callTime == b.callTime && a.runItMultiTime == b.runItMultiTime &&
           a.insurance == b.insurance && a.authorizedBuyin == b.authorizedBuyin &&
           a.gpsRestriction == b.gpsRestriction && a.ipRestriction == b.ipRestriction &&
           a.minimumChips == b.minimumChips && a.variant == b.variant;
}

} // namespace

TEST(RingGameForm, TheDefaultHoldemGameGoesOutAsTheHostSeesIt) {
    const Form form = DefaultForm(HoldemOmaha(), 0);
    const _s_club_ringgame_option game = CreationRecord(HoldemOmaha(), form, "Ace High", 7, 3, false);
    EXPECT_EQ(game.club_no, 7);
    EXPECT_EQ(game.game_type, 101);
    EXPECT_EQ(game.game_option_type, _e_game_option::normal);
    EXPECT_EQ(game.max_player, 9);
    EXPECT_EQ(game.action_time, 20);
    // Blinds travel in hundredths, so 100 and 200 are a stake of 1 / 2, while the buy-ins below
    // count big blinds.
    EXPECT_EQ(game.sb, 100);
    EXPECT_EQ(game.bb, 200);
    EXPECT_EQ(game.min_buy_in, 20);
    EXPECT_EQ(game.max_buy_in, 100);
    EXPECT_EQ(game.rake, 100);
    EXPECT_EQ(game.rake_cap, 0);
    EXPECT_EQ(game.auto_start, 2);
    EXPECT_EQ(game.running_time, 60);
    EXPECT_EQ(game.autoextention, 12);
    EXPECT_EQ(game.autocopy, 3);
    EXPECT_EQ(game.ratholing, 0);
    EXPECT_EQ(game.call_time_minutes, 0);
    EXPECT_EQ(game.min_chip, 0);
    EXPECT_EQ(game.union_no, 3) << "the union travels with a one-club game too";
    EXPECT_EQ(game.union_all, 0);
    EXPECT_EQ(CreationRecord(HoldemOmaha(), form, "Ace High", 7, 3, true).union_all, 1);

    Form omaha = form;
    // With the pot limit the game goes out as 102 instead of 101. Stake position 10 travels as
    // 250000 and reads 2,500 on the label.
    omaha.limit = _e_game_limit::pot_limit;
    omaha.stakePosition = 10;
    const _s_club_ringgame_option high = CreationRecord(HoldemOmaha(), omaha, "Ace High", 7, 0, false);
    EXPECT_EQ(high.game_type, 102);
    EXPECT_EQ(high.sb, 250000);
    EXPECT_EQ(high.bb, 500000);
    EXPECT_EQ(StakeLabel(HoldemOmaha(), 10), "2,500 / 5,000");
    EXPECT_EQ(StakeLabel(HoldemOmaha(), 1), "2 / 5");
    EXPECT_EQ(StakeLabel(HoldemOmaha(), 13), "");
}

TEST(RingGameForm, OpenFaceKeepsEightyPercentOfTheMinimumBuyin) {
    const Form form = DefaultForm(OpenFace(), 0);
    const _s_club_ringgame_option game = CreationRecord(OpenFace(), form, "Pineapple", 1, 0, false);
    EXPECT_EQ(game.game_type, 151);
    EXPECT_EQ(game.max_player, 3);
    EXPECT_EQ(game.action_time, 150);
    EXPECT_EQ(game.sb, 100);
    EXPECT_EQ(game.bb, 0);
    EXPECT_EQ(game.min_buy_in, 50);
    EXPECT_EQ(game.max_buy_in, 100);
    // The stake is 100 and the minimum buy-in 50 times that: 100 * 50 * 0.8 = 4000, or 40 chips.
    // In the same way 300 and 50 give 12000 below.
    EXPECT_EQ(game.min_chip, 4000);
    EXPECT_EQ(game.enable_rimt, 0);
    EXPECT_EQ(game.call_time_minutes, 0);
    EXPECT_EQ(MinimumChipsTop(300, 50), 12000);
    EXPECT_EQ(StakeLabel(OpenFace(), 7), "1,000");
}

TEST(RingGameForm, ScalesReadTheirPositions) {
    EXPECT_EQ(BuyinAt(0), 10);
    EXPECT_EQ(BuyinAt(kLastBuyinPosition), 500);
    EXPECT_EQ(BuyinPositionOf(150), 14);
    EXPECT_EQ(RunningTimeAt(0), 30);
    EXPECT_EQ(RunningTimeAt(9), 30) << "off the scale";
    EXPECT_EQ(RunningTimeHours(0), "0.5");
    EXPECT_EQ(RunningTimeHours(7), "24");
    EXPECT_EQ(WindowAt(3), 45);
    // -1 means that the value is not on the scale. A preset may still hold such a value, as the
    // ratholing of 25 further down does.
    EXPECT_EQ(WindowPositionOf(25), -1);
}

// Whatever was saved comes back: nothing is cut to the range that the controls showed before the load.
TEST(RingGameForm, APresetComesBackAsItWasSaved) {
    Form holdem = DefaultForm(HoldemOmaha(), 0);
    holdem.tableName = "Night Owls";
    holdem.limit = _e_game_limit::pot_limit;
    holdem.stakePosition = 4;
    holdem.seats = 6;
    holdem.actionTime = 30;
    // Above the default range of 20 to 100: a load that cut to the controls' old range would give
    // 100 here.
    holdem.minBuyinBB = 150;
    holdem.maxBuyinBB = 300;
    holdem.rakePercent = 3;
    holdem.capBB = 2;
    holdem.autoStart = 4;
    holdem.runningTime = 180;
    holdem.autoExtension = 24;
    holdem.autoTables = 1;
    holdem.ratholing = 30;
    holdem.callTime = 45;
    holdem.runItMultiTime = holdem.insurance = holdem.authorizedBuyin = holdem.ipRestriction = true;

    Form openFace = DefaultForm(OpenFace(), 0);
    openFace.tableName = "Fantasy";
    openFace.stakePosition = 5;
    openFace.seats = 2;
    openFace.actionTime = 90;
    openFace.minBuyinBB = 150;
    openFace.maxBuyinBB = 200;
    openFace.autoStart = 3;
    // The default stake and minimum buy-in allow 40 chips at most, so this survives only if the
    // top is worked out from the loaded stake and buy-in.
    openFace.minimumChips = 1234;
    openFace.variant = _e_game_option::progressive;
    openFace.gpsRestriction = true;

    const struct {
        const Kind& kind;
        Form form;
    } cases[] = {{HoldemOmaha(), holdem}, {OpenFace(), openFace}};
    for (const auto& [kind, form] : cases) {
        _s_club_rg_preset saved = PresetRecord(kind, form, 1, "Mine", form.tableName);
        EXPECT_EQ(saved.preset_no, 1);
        Form shown = DefaultForm(kind, 0);
        shown.limit = form.limit;
        // EXPECT_EQ compares inside gtest's own templates, which would not find the operator above
        // in its unnamed namespace; written out here, the comparison sees it.
        EXPECT_TRUE(FormOf(kind, saved, shown) == form) << form.tableName.toStdString();
    }
    const _s_club_rg_preset ofc = PresetRecord(OpenFace(), openFace, 0, "", "");
    EXPECT_EQ(ofc.re_buyin, 123400) << "a preset keeps the minimum chips in hundredths, as a new game does";
    EXPECT_EQ(CreationRecord(OpenFace(), openFace, "", 1, 0, false).min_chip, 123400) << "a new game, in hundredths";
    EXPECT_EQ(ofc.bb, 0);
}

TEST(RingGameForm, ALoadedPresetKeepsWhatTheControlsCannotShow) {
    const Form current = DefaultForm(HoldemOmaha(), 2);
    _s_club_rg_preset preset = PresetRecord(HoldemOmaha(), DefaultForm(HoldemOmaha(), 0), 0, "", "");
    preset.sb_amount = 5000;     // a small blind of 50 picks position 5
    preset.bb = 300;             // a big blind of 3 is not on the scale
    preset.ratholing_onoff = 25; // off the scale: on, with the slider where it stands
    // The small blind alone picks the position, so the big blind that fits no stake does not stop
    // the load.
    EXPECT_EQ(FormOf(HoldemOmaha(), preset, current).stakePosition, 5);
    EXPECT_EQ(FormOf(HoldemOmaha(), preset, current).ratholing, 25);

    // The regular game travels as 0, and loads as regular; the progressive one as 3.
    Form progressive = DefaultForm(OpenFace(), 0);
    // The shown form starts as progressive, so a load that passed over the 0 would leave it so and
    // fail.
    progressive.variant = _e_game_option::progressive;
    _s_club_rg_preset ofc = PresetRecord(OpenFace(), DefaultForm(OpenFace(), 0), 0, "", "");
    ofc.go_type = _e_game_option::none;
    EXPECT_EQ(FormOf(OpenFace(), ofc, progressive).variant, _e_game_option::normal);
    ofc.go_type = _e_game_option::progressive;
    EXPECT_EQ(FormOf(OpenFace(), ofc, DefaultForm(OpenFace(), 0)).variant, _e_game_option::progressive);
    // Minimum chips above the top of the scale stop at the top.
    ofc.re_buyin = 99999900;
    // 99999900 is 999,999 chips, while a stake of 1 with a minimum buy-in of 50 allows 1 * 50 *
    // 0.8 = 40.
    EXPECT_EQ(FormOf(OpenFace(), ofc, progressive).minimumChips, 40);
    // An Open-face game goes out with its ratholing, but its preset saves none and loading leaves the switch alone.
    Form ratholing = DefaultForm(OpenFace(), 0);
    ratholing.ratholing = 20;
    EXPECT_EQ(CreationRecord(OpenFace(), ratholing, "", 1, 0, false).ratholing, 20);
    EXPECT_EQ(PresetRecord(OpenFace(), ratholing, 0, "", "").ratholing_onoff, 0);
    // The preset now says 30 and the shown form 20: the 20 has to stay.
    ofc.ratholing_onoff = 30;
    EXPECT_EQ(FormOf(OpenFace(), ofc, ratholing).ratholing, 20);
}

TEST(PresetSlots, ShowOnlyTheirOwnClubAndKind) {
    PresetSlots<_s_club_rg_preset> slots;
    slots.Ask(4, _e_si_no::HO_NORMAL);
    EXPECT_EQ(slots.Get(0), nullptr) << "nothing before the list";
    EXPECT_EQ(slots.NameToSend(1, ""), "");

    const std::vector<_s_club_rg_preset> list{{.preset_no = 1, .preset_name = "Deep"}};
    // An answer for another kind or club than the one asked for is refused, so a late reply can't
    // fill the slots of the game now shown.
    EXPECT_FALSE(slots.Update(4, _e_si_no::OM_NORMAL, list));
    EXPECT_FALSE(slots.Update(5, _e_si_no::HO_NORMAL, list));
    EXPECT_EQ(slots.Get(1), nullptr);

    EXPECT_TRUE(slots.Update(4, _e_si_no::HO_NORMAL, list));
    EXPECT_EQ(slots.Label(1), "Deep");
    // Slots go by preset_no, not by place in the list: the one entry stands first but has number
    // 1, so slot 0 is empty.
    EXPECT_EQ(slots.Get(0), nullptr);
    EXPECT_EQ(slots.SuggestedName(1), "Deep");
    EXPECT_EQ(slots.NameToSend(1, ""), "Deep") << "an empty name keeps the slot's";
    EXPECT_EQ(slots.NameToSend(1, "Short"), "Short");
    EXPECT_EQ(slots.NameToSend(2, ""), "");

    // Ask tells whether the club or the kind differs from the last call: the same pair gives
    // false, a change of either one true.
    EXPECT_FALSE(slots.Ask(4, _e_si_no::HO_NORMAL));
    EXPECT_EQ(slots.Label(1), "Deep") << "asked again, the slots keep their list until the answer";
    EXPECT_TRUE(slots.Ask(4, _e_si_no::OM_NORMAL));
    EXPECT_EQ(slots.Get(1), nullptr) << "another kind's list is forgotten";
    EXPECT_TRUE(slots.Ask(5, _e_si_no::OM_NORMAL));
}
