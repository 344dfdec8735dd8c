/*
 * Checks the path from a filled tournament form to the records sent for it, and back from a saved
 * preset to a form. Creating a game turns prices into hundredths and the fee into an amount, while
 * a preset keeps whole chips and the fee rate, so the two kinds of record must not be mixed.
 * FormOf takes a second form that supplies whatever the preset does not. Start times are converted
 * to UTC at the offset of their own date.
 */
#include "club/games/TournamentForm.h"
#include "club/games/PresetSlots.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace tournament_form;

// Covers the fields that a tournament preset brings back. The limit, the start and the GPS and IP
// restrictions are left out, so two forms that differ only there count as equal. A new field that
// presets save must be added here, or its loss goes unseen.
bool operator==(const Form& a, const Form& b) {
    return a.tableName == b.tableName && a.players == b.players && a.actionTime == b.actionTime && a.buyin == b.buyin &&
           a.feeRate == b.feeRate && a.doubleBuyin == b.doubleBuyin && a.startingChips == b.startingChips &&
           a.blindsUp == b.blindsUp && a.speed == b.speed && a.rebuys == b.rebuys && a.addOn == b.addOn &&
           a.rebuyPrice == b.rebuyPrice && a.addOnPrice == b.addOnPrice && a.lateLevel == b.lateLevel &&
           a.minEntrants == b.minEntrants && a.maxEntrants == b.maxEntrants && a.payoutPercent == b.payoutPercent &&
           a.guaranteed == b.guaranteed && a.breaks == b.breaks && a.authorizedBuyin == b.authorizedBuyin;
}

} // namespace

TEST(TournamentForm, PricesKeepToTensBetweenTenAndTenThousand) {
    // Text that is empty or no number gives 0, not the lowest price, while 5 is raised to 10. The
    // last case does not fit in 32 bits and must still end at the upper limit instead of counting
    // as unreadable.
    const struct {
        const char* typed;
        int price;
    } cases[] = {{"", 0}, {"x", 0}, {"5", 10}, {"10", 10}, {"1234", 1230}, {"12345", 10000}, {"99999999999", 10000}};
    for (const auto& [typed, price] : cases)
        EXPECT_EQ(RoundPrice(typed), price) << typed;
    // Ten percent of 1,230 is 123, which makes 1,353 in total. In the next case five percent of 10
    // is half a chip, and the fraction is dropped.
    EXPECT_EQ(BuyinLabel(1230, 10), "1,353 (1,230 + 123)");
    EXPECT_EQ(BuyinLabel(10, 5), "10 (10 + 0)");
}

TEST(TournamentForm, TheRequestCarriesHundredthsAndTheStartOfTheChosenDate) {
    Form form;
    form.limit = _e_game_limit::pot_limit;
    form.buyin = 1230;
    form.rebuyPrice = 500;
    form.addOnPrice = 300;
    form.rebuys = kUnlimitedRebuys;
    form.lateLevel = 0;
    form.guaranteed = 20000;
    form.start = QDateTime(QDate(2024, 3, 1), QTime(20, 0), QTimeZone(8 * 3600));
    // The fee rate and the blind settings were not set above, so the 12300 and 300 expected below
    // rest on the form's defaults. The fee is an amount in hundredths: a tenth of 123000.
    const _s_club_mtt_option tournament = CreationRecord(form, "Sunday Cup", 1, 4, true);
    EXPECT_EQ(tournament.data.game_type, 202);
    EXPECT_EQ(tournament.data.buy_in, 123000);
    EXPECT_EQ(tournament.data.fee, 12300);
    EXPECT_EQ(tournament.data.blindup_sec, 300);
    EXPECT_EQ(tournament.data.union_all, 1);
    EXPECT_EQ(tournament.num_rebuyin, -1);
    EXPECT_EQ(tournament.lr_value, 0);
    EXPECT_EQ(tournament.rebuyin_Amount, 50000);
    EXPECT_EQ(tournament.addon_Amount, 30000);
    EXPECT_EQ(tournament.guaranteed, 2000000);
    // 20:00 at eight hours ahead of UTC is 12:00 UTC on the same day.
    EXPECT_EQ(tournament.start_dt, 1709294400);

    // Summer and winter have their own offsets: a July start is not converted with a January offset.
    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(StartSeconds(QDateTime(QDate(2024, 7, 1), QTime(12, 0), berlin)),
              QDateTime(QDate(2024, 7, 1), QTime(10, 0), QTimeZone::utc()).toSecsSinceEpoch());
    EXPECT_EQ(StartSeconds(QDateTime(QDate(2024, 1, 1), QTime(12, 0), berlin)),
              QDateTime(QDate(2024, 1, 1), QTime(11, 0), QTimeZone::utc()).toSecsSinceEpoch());
}

// A moved start goes as UTC text, at the offset of its own date.
TEST(TournamentForm, AMovedStartIsSentAsUtcText) {
    EXPECT_EQ(StartTimeText(QDateTime(QDate(2024, 3, 1), QTime(20, 0), QTimeZone("Asia/Shanghai"))),
              "2024-03-01 12:00:00");
    // London's clocks go forward on 31 March 2024, so 20:00 is still 20:00 UTC on the 30th but
    // 19:00 UTC a day later.
    const QTimeZone london("Europe/London");
    EXPECT_EQ(StartTimeText(QDateTime(QDate(2024, 3, 30), QTime(20, 0), london)), "2024-03-30 20:00:00");
    EXPECT_EQ(StartTimeText(QDateTime(QDate(2024, 3, 31), QTime(20, 0), london)), "2024-03-31 19:00:00");
}

// Neither the fee nor the add-on moves the saved prices or the rebuy count.
TEST(TournamentForm, APresetComesBackAsItWasSaved) {
    Form form;
    form.tableName = "Night Cup";
    form.players = 6;
    form.actionTime = 30;
    form.buyin = 500;
    form.feeRate = 15;
    form.doubleBuyin = true;
    form.startingChips = 12000;
    form.blindsUp = 12;
    form.speed = 2;
    form.rebuys = 3;
    form.addOn = 1;
    form.rebuyPrice = 700;
    form.addOnPrice = 300;
    form.lateLevel = 9;
    form.minEntrants = 20;
    form.maxEntrants = 150;
    form.payoutPercent = 15;
    form.guaranteed = 4000;
    form.breaks = false;
    form.authorizedBuyin = true;

    const _s_club_mtt_preset saved = PresetRecord(form, 2, "Mine", form.tableName);
    EXPECT_EQ(saved.data.buy_in, 500) << "whole chips in a preset";
    EXPECT_EQ(saved.data.fee, 15) << "the rate in a preset";
    EXPECT_EQ(saved.data.blinds_up, 12);
    // A tournament keeps this switch in its own record and leaves the one in the common part at 0;
    // a sit-and-go does the reverse.
    EXPECT_EQ(saved.double_buyin, 1);
    EXPECT_EQ(saved.data.double_buyin, 0);
    // Loading over a blank form means that the values set above can come only from the record.
    EXPECT_TRUE(FormOf(saved, Form{}) == form);
    _s_club_mtt_preset offTheList = saved;
    offTheList.addon = 7;
    EXPECT_EQ(FormOf(offTheList, form).addOn, 1) << "an add-on off the list keeps the choice";

    PresetSlots<_s_club_mtt_preset> slots;
    // The update below names the same club and game type as this request.
    slots.Ask(1, _e_si_no::HO_TOURNEY);
    ASSERT_TRUE(slots.Update(1, _e_si_no::HO_TOURNEY, {saved}));
    EXPECT_EQ(slots.Label(2), "Mine");
    // The preset was saved for slot 2, so it is found there and slot 0 stays empty, although it is
    // the only one in the list.
    EXPECT_EQ(slots.Get(0), nullptr);
}

TEST(TournamentForm, ASitAndGoPresetKeepsItsRestrictions) {
    Form form;
    form.tableName = "Quick Six";
    form.buyin = 200;
    form.doubleBuyin = true;
    form.gpsRestriction = true;
    const _s_club_sng_preset saved = SitAndGoPresetRecord(form, 0, "", form.tableName);
    EXPECT_EQ(saved.restrict_gps, 1);
    EXPECT_EQ(saved.data.double_buyin, 1) << "a sit-and-go keeps it in the common part";
    const Form loaded = FormOf(saved, Form{});
    EXPECT_TRUE(loaded.gpsRestriction);
    EXPECT_FALSE(loaded.ipRestriction);
    EXPECT_TRUE(loaded.doubleBuyin);
    EXPECT_EQ(loaded.buyin, 200);
    // The preset holds a rate, and creation turns it into an amount again: 200 chips are 20000
    // hundredths, and ten percent of that is 2000.
    EXPECT_EQ(CreationRecord(loaded, "Quick Six", 1, 0, false).data.fee, 2000);

    // A tournament preset carries no restrictions: loading one keeps the switches as they are.
    Form restricted;
    restricted.ipRestriction = true;
    // The preset is made from a blank form, so the switch can still be on only if FormOf took it
    // from its second argument.
    EXPECT_TRUE(FormOf(PresetRecord(Form{}, 0, "", ""), restricted).ipRestriction);
}
