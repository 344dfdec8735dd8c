// A row of a club's game list, filled with records that the list could push.
#include "club/games/ClubGameRow.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

class ClubGameRow : public testing::Test {
protected:
    void SetUp() override {
        driver.Run(
            "sandbox club-game 1 Riverside\n include sign_in\n tap _tabClubs\n"
            "until ClubPage/_scroll/\"Harbour Club\"\n gone _loadingPopup\n tap ClubPage/_scroll/\"Harbour Club\"\n"
            "until ClubGameRow/\"Riverside\"\n gone _loadingPopup");
        row = driver.Until("ClubGameRow");
    }

    // The time text a moment after the row took the record.
    QString TimeOf(const _s_club_list_info& game) {
        row.GetBehaviour<gridItem_Club_Game_Table>()->Set(1, game);
        driver.Wait(0.1);
        return Label(row.Find("_textTime")).Text();
    }

    static int32_t Now() { return int32_t(GlobalFunction::GetCurrentTime().toSecsSinceEpoch()); }
    static QString DateOf(int32_t time) {
        return GlobalFunction::GetTimeStringMonthDayHourMin(GlobalFunction::ToLocalTime(time));
    }

    Driver driver;
    Node row;
};

// A ring game counts down to its end once started, and shows its running time before; a tournament shows its start
// until it has started, and then how long it has run.
TEST_F(ClubGameRow, EachKindOfGameShowsItsTime) {
    using enum _e_si_no;
    const QString date = "the date";
    // Times are seconds from now, except a ring game's running time.
    struct Case {
        const char* what;
        _s_club_list_info game;
        QString shown;
    };
    const Case cases[] = {
        {"a ring game past its end", {.si_no = HO_NORMAL, .is_start = true, .time = -30}, "00:00:00"},
        {"a tournament not started", {.si_no = HO_TOURNEY, .tour_type = _e_tour_type::mtt_game, .time = 7200}, date},
        {"a tournament running",
         {.si_no = HO_TOURNEY, .tour_type = _e_tour_type::mtt_game, .is_start = true, .time = -65},
         "00:01:05"},
        {"a tournament started ahead of its time",
         {.si_no = HO_TOURNEY, .tour_type = _e_tour_type::mtt_game, .is_start = true, .time = 60},
         Terms::Get("mtt_list_lr")},
        {"a sit-and-go not started", {.si_no = HO_TOURNEY, .tour_type = _e_tour_type::sng_game, .time = -300}, date},
        {"a sit-and-go running",
         {.si_no = OM_TOURNEY, .tour_type = _e_tour_type::sng_game, .is_start = true, .time = -65},
         "00:01:05"},
    };
    for (const Case& one : cases) {
        _s_club_list_info game = one.game;
        game.time += Now();
        EXPECT_EQ(TimeOf(game), one.shown == date ? DateOf(game.time) : one.shown) << one.what;
    }
    EXPECT_EQ(TimeOf({.si_no = HO_NORMAL, .time = 3600}), "01:00:00") << "a ring game not started";

    // The end counts down second by second, never a second high.
    const QString left = TimeOf({.si_no = HO_NORMAL, .is_start = true, .time = Now() + 125});
    EXPECT_TRUE(left == "00:02:05" || left == "00:02:04") << left.toStdString();
    driver.Wait(1);
    EXPECT_EQ(Label(row.Find("_textTime")).Text(), left == "00:02:05" ? "00:02:04" : "00:02:03");
}

// The seat count takes the first slot, then the options in their order; a plainer game refilled into the row shows its
// seat count alone.
TEST_F(ClubGameRow, TheSeatCountLeadsTheOptionIcons) {
    const auto shownIcons = [&] {
        QStringList names;
        for (const Node& child : row.Find("_goUnion").Parent().Children())
            if (child.Get("objectName").toString() == "_options" && child.IsActiveSelf())
                names << child.Get("name").toString();
        return names;
    };
    // Of every slot, shown or not.
    const auto widths = [&] {
        std::vector<int> all;
        for (const Node& child : row.Find("_goUnion").Parent().Children())
            if (child.Get("objectName").toString() == "_options")
                all.push_back(qRound(child.Get("width").toDouble()));
        return all;
    };
    row.GetBehaviour<gridItem_Club_Game_Table>()->Set(1, {.si_no = _e_si_no::HO_NORMAL,
                                                          .icon = _s_club_list_info::_e_icon(0b101),
                                                          .max = 6,
                                                          .ret_holing = true,
                                                          .is_call_time = true});
    EXPECT_EQ(shownIcons(), QStringList({"filter_6", "savings", "bolt", "timer", "lock_clock"}));
    EXPECT_EQ(widths(), std::vector<int>({31, 31, 31, 51, 51, 31, 31}));
    row.GetBehaviour<gridItem_Club_Game_Table>()->Set(1, {.si_no = _e_si_no::HO_NORMAL, .max = 9});
    EXPECT_EQ(shownIcons(), QStringList({"filter_9"}));
    EXPECT_EQ(widths(), std::vector<int>(7, 31));
}

} // namespace
