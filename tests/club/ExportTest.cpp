/*
 * Checks a club data export's price, day count, date text and send state colour. The price and day
 * count tests put the same input through ClubDataExport and sandbox::ClubExports, so a change on
 * one side alone fails here. The last test drives the client against canned records. The clock
 * change test sets TZ for the whole process and writes the former value back as its last step.
 */
#include "club/admin/export/ClubDataExport.h"
#include "sandbox/club/AdminStats.h"

#include "tools/drive/Driver.h"

#include <QtGui/QColor>
#include <gtest/gtest.h>

#include <ctime>

TEST(Export, ThePriceFollowsTheDaysAndWhatIsAdded) {
    struct Case {
        int days;
        ExportChoice choice;
        int64_t jewels;
    };
    // The day count picks a price band: 5 and 7 days share one, 8 and 31 the next, and 0 or 32
    // days cost 0. The trade record raises the first summand (200 to 350 for one day), the other
    // two choices add their own: 350 + 150 + 600 = 1100.
    const Case cases[] = {
        {1, {}, 200},
        {1, {true, true, true}, 350 + 150 + 600},
        {5, {true, false, true}, 1400 + 2400},
        {7, {true, true, true}, 1400 + 600 + 2400},
        {8, {false, true, false}, 2400 + 1800},
        {31, {true, true, true}, 4200 + 1800 + 7200},
        {32, {true, true, true}, 0},
        {0, {true, false, false}, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.days);
        EXPECT_EQ(ClubDataExport::Cost(one.days, one.choice), one.jewels);
        // The sandbox charges what the client shows.
        EXPECT_EQ(sandbox::ClubExports::Cost(one.days, one.choice.tradeRecord, one.choice.diamondStatement,
                                             one.choice.unionData),
                  one.jewels);
    }
}

// A range across a clock change is still counted in calendar days, by the client and by the sandbox.
TEST(Export, DaysAreCalendarDaysAcrossAClockChange) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the new TZ; without it, times could still be worked out in the
    // zone read before.
    tzset();
    const QDateTime from(QDate(2026, 3, 28), QTime(0, 0));
    const QDateTime to(QDate(2026, 3, 30), QTime(0, 0)); // 47 hours later
    // Proves that the zone took effect. In a zone without the change these would be 48 hours, and
    // a count of hours divided by 24 would pass as well.
    ASSERT_EQ(from.secsTo(to), 47 * 3600);
    EXPECT_EQ(ClubDataExport::Days(from, to), 2);
    EXPECT_EQ(sandbox::ClubExports::Days(from.toSecsSinceEpoch(), to.toSecsSinceEpoch()), 2);
    const QDateTime autumn(QDate(2026, 10, 25), QTime(0, 0));
    EXPECT_EQ(ClubDataExport::Days(autumn, autumn.addDays(1)), 1) << "a day of 25 hours";
    EXPECT_EQ(sandbox::ClubExports::Days(autumn.toSecsSinceEpoch(), autumn.addDays(1).toSecsSinceEpoch()), 1);
    EXPECT_EQ(ClubDataExport::Days({}, to), 0) << "no range chosen";
    qputenv("TZ", zone);
    tzset();
}

TEST(Export, TheConfirmationShowsDatesWithoutTheirTime) {
    EXPECT_EQ(ClubDataExport::DatePart("2026-03-05 00:00:00"), "2026-03-05");
    EXPECT_EQ(ClubDataExport::DatePart("2026-03-05"), "2026-03-05");
    EXPECT_EQ(ClubDataExport::DatePart(""), "");
}

// An export that has gone out reads in the system's yellow, one on its way in the row's own colour.
TEST(Export, TheSendStateTakesItsColour) {
    Driver driver;
    // The canned list has to be planted before the popup and its records tab are opened. The entry
    // with c=1 comes first and is row 0, the one that reads Sent; the entry with c=0 is row 1.
    driver.Run(R"(include sign_in
                  tap _tabClubs
                  until ClubPage/_scroll/"Harbour Club"
                  gone _loadingPopup
                  tap ClubPage/_scroll/"Harbour Club"
                  until popup_instantiate_fullscreen_ClubMaster
                  gone _loadingPopup
                  tap _buttonData
                  until popup_instantiate_fullscreen_Club_Data
                  gone _loadingPopup
                  sandbox answer data/2 list=[{"no":2,"c":1,"e":"a@harbour.club","dt":"2026-03-14 10:00:00","dt_from":"2026-03-10 00:00:00","dt_to":"2026-03-14 00:00:00"},{"no":1,"c":0,"e":"b@harbour.club","dt":"2026-03-13 10:00:00","dt_from":"2026-03-10 00:00:00","dt_to":"2026-03-13 00:00:00"}]
                  tap popup_instantiate_fullscreen_Club_Data/_buttonExport
                  until popup_instantiate_layer_DataExport
                  tap _tabRecords
                  gone _loadingPopup
                  until ClubExportRecordRow[1])");
    const Node sent = driver.Until("ClubExportRecordRow[0]/_textSendState");
    const Node sending = driver.Until("ClubExportRecordRow[1]/_textSendState");
    EXPECT_EQ(sent.Get("text").toString(), "Sent");
    EXPECT_EQ(sent.Get("color").value<QColor>(), QColor(255, 255, 120));
    EXPECT_EQ(sending.Get("color").value<QColor>(), QColor(231, 125, 120));
}
