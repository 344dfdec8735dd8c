#include "protocol/lobby/AccountMessages.h"
#include "tests/sandbox/SandboxFixture.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// What a newcomer meets without a switch.
class SandboxByItself : public SandboxFixture {
protected:
    SandboxByItself() : SandboxFixture(false) {}

    static int BonusDay(TestLink& link) {
        for (const _s_popuplist_info& popup : link.Ask<P_PupUpList_RES>(P_PupUpList_REQ()).data_list)
            if (popup.type == popuplist::daily_bonus)
                return int(popup.balance);
        return 0;
    }
};

// The day's first sign-in offers the next day of a streak, until it is collected; a day without a sign-in starts the
// streak again.
TEST_F(SandboxByItself, OffersADailyBonusOnEachDayInARow) {
    Player demo = LogIn();
    EXPECT_EQ(BonusDay(*demo.link), 1);
    EXPECT_EQ(BonusDay(*demo.link), 1) << "it waits until it is collected";
    EXPECT_EQ(demo.link->Ask<P_Dailybonus_Collect_RES>(P_Dailybonus_Collect_REQ()).errCd, _e_lcs_err_t::no_error);
    EXPECT_EQ(BonusDay(*demo.link), 0) << "one a day";

    const struct {
        std::chrono::hours later;
        int day;
    } days[] = {{24h, 2}, {24h, 3}, {48h, 1}};
    for (const auto& [later, day] : days) {
        server.Advance(later);
        Player again = LogIn();
        EXPECT_EQ(BonusDay(*again.link), day) << later.count();
        again.link->Ask<P_Dailybonus_Collect_RES>(P_Dailybonus_Collect_REQ());
    }
}

// The schedule names a running rake race until the sandbox is made quiet, which also empties the demo's inbox. The
// race's board tells the period that the schedule announces.
TEST_F(SandboxByItself, RunsARakeRaceAndFillsTheInboxUntilQuiet) {
    const auto racing = [](const P_Live_Event_RES& schedule) {
        return std::ranges::any_of(schedule.list, [](const _s_live_event& entry) { return entry.type == 3; });
    };
    Player demo = LogIn();
    const P_Live_Event_RES schedule = demo.link->Ask<P_Live_Event_RES>(P_Live_Event_REQ());
    EXPECT_TRUE(racing(schedule));
    const auto race = std::ranges::find(schedule.list, 3, &_s_live_event::type);
    ASSERT_NE(race, schedule.list.end());
    const QString form = QString("p=2&userNo=%1&loginSessionKey=%2&eventno=%3&sb=100")
                             .arg(demo.account.userNo)
                             .arg(demo.account.loginSessionKey)
                             .arg(race->type_value);
    const auto board = Web("/api/real/event", form.toUtf8());
    const auto text = [](int64_t seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
    };
    EXPECT_EQ(board["start"].toString(), text(race->start_time));
    EXPECT_EQ(board["end"].toString(), text(race->end_time));
    const auto counts = demo.link->Ask<P_InBox_Cnt_RES>(P_InBox_Cnt_REQ());
    EXPECT_EQ(counts.gift_cnt, 3);
    EXPECT_EQ(counts.message_cnt, 2);

    ASSERT_TRUE(Switch("quiet"));
    EXPECT_FALSE(racing(demo.link->Next<P_Live_Event_RES>()));
    demo.link->Next<P_Gift_Reload_INFO>();
    EXPECT_EQ(demo.link->Ask<P_InBox_Cnt_RES>(P_InBox_Cnt_REQ()).gift_cnt, 0);
    EXPECT_FALSE(racing(demo.link->Ask<P_Live_Event_RES>(P_Live_Event_REQ())));
    server.Advance(24h);
    EXPECT_EQ(BonusDay(*LogIn().link), 0);
}

// A player's figures hold together: of the hands played, some were raised before the flop, and fewer re-raised.
TEST_F(SandboxByItself, AProfileRaisesInFewerHandsThanItPlays) {
    for (const char* user : {"demo", "friend"}) {
        const Player player = LogIn(user);
        for (const int roomType : {11, 12}) {
            const QString form = QString("p=1012&userNo=%1&loginSessionKey=%2&roomtype=%3")
                                     .arg(player.account.userNo)
                                     .arg(player.account.loginSessionKey)
                                     .arg(roomType);
            const QJsonArray rows = Web("/api/real/profile", form.toUtf8())["list"].toArray();
            ASSERT_FALSE(rows.isEmpty()) << user;
            for (const QJsonValue row : rows) {
                EXPECT_LE(row["per"].toInt(), row["vpip"].toInt()) << user << " " << row["s"].toInt();
                EXPECT_LE(row["bet3"].toInt(), row["per"].toInt()) << user << " " << row["s"].toInt();
            }
        }
    }
}

// A larger pack of diamonds or of gold gives more for its price, and the featured one ("Best value") gives the most.
TEST_F(SandboxByItself, PacksGiveMoreForMoreAndTheFeaturedOneIsTheBest) {
    for (const char* shop : {"p=3", "p=4"}) {
        const QJsonArray packs = Web("/api/real/conf", shop)["list"].toArray();
        ASSERT_GE(packs.size(), 2) << shop;
        double best = 0;
        double featured = 0;
        for (const QJsonValue pack : packs) {
            const double rate = pack["qt"].toDouble() / pack["price"].toDouble();
            EXPECT_GT(rate, best) << pack["nm"].toString().toStdString();
            best = std::max(best, rate);
            if (pack["vt"].toInt() != 0)
                featured = rate;
        }
        EXPECT_EQ(featured, best) << shop;
    }
}

} // namespace
