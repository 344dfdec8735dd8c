/*
 * Checks the tournament leaderboard from its parts up to its popups: how a prize's kind and value
 * become a look and a text, how a row is coloured and flagged, when a period runs, and which rows
 * are readable. The prize, period and row reading tests call plain functions. The row tests start
 * a bare driver and fill a single row, and the popup test needs a signed-in client.
 */
#include "tournament/live/LeaderBoard.h"
#include "boot/AccountManager.h"
#include "engine/Stage.h"
#include "framework/popups/InstantiatePopup.h"
#include "tools/drive/Driver.h"

#include <QJsonDocument>

namespace {

using Look = gridItem_LeaderBoardListItem::PrizeLook;

TEST(LeaderBoard, PrizeByKind) {
    struct Case {
        int32_t kind;
        const char* value;
        Look look;
        QString text;
    };
    // Kind 16 is in hundredths, keeping both decimals or none: 150 is 1.50, but 12300 is 123.
    // Kinds 11 and 0 are in hundredths as well, while 15 counts whole pieces, so 1500 is 15 gold
    // but 1,500 jewels. A ticket's value is its name and is passed through. A number that cannot
    // be read becomes 0, and an unknown kind shows nothing.
    const Case cases[] = {
        {16, "12345", Look::RewardPoint, "123.45"},
        {16, "12300", Look::RewardPoint, "123"},
        {16, "150", Look::RewardPoint, "1.50"},
        {16, "123456705", Look::RewardPoint, "1,234,567.05"},
        {15, "1500", Look::Jewel, "1,500"},
        {11, "1500", Look::Gold, "15"},
        {0, "250000", Look::Amount, "2,500"},
        {13, "Main Event Seat", Look::Ticket, "Main Event Seat"},
        {15, "lots", Look::Jewel, "0"},
        {2, "", Look::TeamPro, ""},
        {3, "", Look::Ambassador, ""},
        {99, "5", Look::None, ""},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(gridItem_LeaderBoardListItem::LookOf(one.kind), one.look) << one.kind;
        EXPECT_EQ(gridItem_LeaderBoardListItem::ValueText(one.look, one.value), one.text) << one.kind;
    }
}

// A row of the list that is the player's is highlighted in all its texts, the prize's too, whatever its kind; the
// others are plain.
TEST(LeaderBoard, TheOwnRowColoursItsPrizeWithItsOtherTexts) {
    Driver driver({.bare = true});
    driver.Start();
    // The row finds out whether it is the player's by this name, so it is set before any row is
    // filled.
    AccountManager::Instance().userName = "Demo";
    auto* row = Instantiate<gridItem_LeaderBoardListItem>("Popup/Tournament/LiveLeaderBoardRow");
    ASSERT_TRUE(row);
    row->Root().Set("width", 680);
    const auto colorOf = [&](const QString& label) {
        return driver.Until("LiveLeaderBoardRow/" + label, 0).Get("color").toString().toLower();
    };
    for (const char* nickName : {"Demo", "Other"}) {
        SCOPED_TRACE(nickName);
        // The same row is filled twice, first as the player's, then as another's, so the second
        // round also shows that the highlight is taken off again.
        row->Set({._rank = 2, ._nickName = nickName, ._point = "120", ._currency = 11, ._value = "1500"}, false);
        EXPECT_EQ(colorOf("_prize/_textPrize"), colorOf("_textNick"));
        // Comparing the two truths covers both directions: the colour must be there for Demo and
        // must not be there for Other.
        EXPECT_EQ(colorOf("_textNick") == "#fff999", QString(nickName) == "Demo");
    }
}

// A flag shows for a country's code in either case; a code that is no country's, or the placeholder nickname "-",
// shows none.
TEST(LeaderBoard, FlagOnlyForACountry) {
    Driver driver({.bare = true});
    driver.Start();
    auto* row = Instantiate<gridItem_LeaderBoardListItem>("Popup/Tournament/LiveLeaderBoardRow");
    ASSERT_TRUE(row);
    row->Root().Set("width", 680);
    const struct {
        const char* nickName;
        const char* code;
        bool shown;
    } cases[] = {
        {"Rocco", "IT", true}, {"Rocco", "it", true}, {"Rocco", "ZZ", false}, {"Rocco", "", false}, {"-", "IT", false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.nickName) + " " + one.code);
        row->Set({._rank = 1, ._nickName = one.nickName, ._flag = one.code, ._point = "1", ._currency = 0}, false);
        // One step lets the new contents reach the scene before it is looked at.
        driver.Step();
        EXPECT_EQ(driver.Sees("LiveLeaderBoardRow/_imageFlag"), one.shown);
    }
}

TEST(LeaderBoard, PeriodBeforeDuringAndAfter) {
    const LeaderBoardPeriod period = ReadLeaderBoardPeriod("2026-03-10 00:00:00", "2026-03-20 00:00:00");
    // Noon in UTC, well inside the day, so the checks do not touch the exact bounds of the period.
    const auto at = [](int day) { return QDateTime(QDate(2026, 3, day), QTime(12, 0), Qt::UTC); };
    EXPECT_FALSE(period.IsRunning(at(9)));
    EXPECT_FALSE(period.HasEnded(at(9)));
    EXPECT_TRUE(period.IsRunning(at(15)));
    EXPECT_FALSE(period.IsRunning(at(21)));
    EXPECT_TRUE(period.HasEnded(at(21)));
    // The end is readable and has passed by the 21st, but without a start the period neither runs
    // nor has ended.
    const LeaderBoardPeriod unreadable = ReadLeaderBoardPeriod("soon", "2026-03-20 00:00:00");
    EXPECT_FALSE(unreadable.IsRunning(at(15)));
    EXPECT_FALSE(unreadable.HasEnded(at(21)));
}

// Opened without a bag, the leaderboard and the live events are not shown.
TEST(LeaderBoard, WithoutABagThePopupsAreNotShown) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    for (const char* path : {"Popup/Tournament/popup_instantiate_fullscreen_TournamentLeaderBoards",
                             "Popup/Tournament/popup_instantiate_fullscreen_QYLLIVE"}) {
        SCOPED_TRACE(path);
        auto* popup = Instantiate<InstantiatePopup>(path);
        ASSERT_TRUE(popup);
        // A refusal is the return value alone; the popup object still exists, which is why it is
        // destroyed by hand below.
        EXPECT_FALSE(popup->ShowPopup());
        popup->Root().Destroy();
    }
}

// A row with a key missing, or of another type, is not shown as if it were zero.
TEST(LeaderBoard, RowsOfAnotherShapeAreRefused) {
    const auto read = [](const char* json) {
        return ReadLeaderBoardRow(JsonReader(QJsonDocument::fromJson(json).object()));
    };
    EXPECT_TRUE(read(R"({"r":1,"n":"Ann","cc":"GB","p":"750","c":11,"v":"100"})"));
    // The rank is text instead of a number here, and in the next line the value "v" is missing.
    // Either one refuses the whole row.
    EXPECT_FALSE(read(R"({"r":"1","n":"Ann","cc":"GB","p":"750","c":11,"v":"100"})"));
    EXPECT_FALSE(read(R"({"r":1,"n":"Ann","cc":"GB","p":"750","c":11})"));
}

} // namespace
