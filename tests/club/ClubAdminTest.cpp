/*
 * Checks the rules behind the club administration screens: the text of a downline save and its
 * size limit, how member values are written, the bounds of last week, and chip amounts. These are
 * plain functions, called with made-up rows and dates and compared with exact text or numbers.
 * Only the notice board test at the end starts the app, because it needs a real popup and a web
 * call under way.
 */
#include "club/admin/ClubRequestFit.h"
#include "club/admin/agents/DownlineSelection.h"
#include "club/admin/chips/ClubChipAmounts.h"
#include "club/admin/members/ClubMemberRow.h"
#include "club/admin/profiles/ClubLastWeek.h"
#include "framework/PopupManager.h"
#include "framework/text/MoneyText.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// Every row carries the server's check as 1, so a selection that followed the check instead of the
// marks would show at once.
std::vector<_s_club_agent_downline_members> Rows(std::initializer_list<int64_t> userNumbers) {
    std::vector<_s_club_agent_downline_members> rows;
    for (int64_t userNo : userNumbers)
        rows.push_back({.check = 1, .user_no = userNo});
    return rows;
}

// Builds a save of a chosen length with every second row marked. A row takes 12 characters, ten
// digits, a comma and the mark, plus a bar between rows: 40 rows give 519 characters and 400 give
// 5199.
P_Club_Edit_Agent_DownLine_REQ SaveOf(int members) {
    std::vector<_s_club_agent_downline_members> rows;
    std::map<int64_t, bool> marks;
    for (int i = 0; i < members; ++i) {
        rows.push_back({.user_no = 9500010000 + i});
        marks[9500010000 + i] = i % 2 == 0;
    }
    P_Club_Edit_Agent_DownLine_REQ request;
    request.club_no = 1;
    request.target_no = 910003;
    request.sel = DownlineSelection(rows, marks);
    return request;
}

} // namespace

TEST(ClubAdmin, TheDownlineSaveSendsEveryLoadedRowByItsMarkNotByTheServersCheck) {
    // The server said all three were in; the host has taken 11 and 13 out, and 14 was never marked.
    const std::map<int64_t, bool> marks{{11, false}, {12, true}, {13, false}};
    // The text follows the order of the rows, not of the map, and a row without an entry in the
    // map is sent as 0.
    EXPECT_EQ(DownlineSelection(Rows({11, 12, 13, 14}), marks), "11,0|12,1|13,0|14,0");
    EXPECT_EQ(DownlineSelection({}, marks), "");
    EXPECT_EQ(DownlineSelection(Rows({3000000000}), {{3000000000, true}}), "3000000000,1") << "a 64-bit user number";
}

TEST(ClubAdmin, ASelectionThatWouldPassTheLinksFrameIsNotSent) {
    EXPECT_TRUE(FitsOneFrame(SaveOf(40)));
    EXPECT_FALSE(FitsOneFrame(SaveOf(400)));
    // The edge lies between: the longest list that fits, and one more row that does not.
    int fits = 40;
    // Grows the list row by row from a length known to fit, so the frame's limit need not be
    // written down here.
    while (FitsOneFrame(SaveOf(fits + 1)))
        ++fits;
    EXPECT_LT(fits, 400);
    EXPECT_FALSE(FitsOneFrame(SaveOf(fits + 1)));
}

TEST(ClubAdmin, EachSortMeasureWritesTheRowsValueItsOwnWay) {
    struct Case {
        int measure;
        int64_t value;
        QString text;
    };
    // Measures 0, 2 and 3 are chips, 1 is a percentage and 4 a grouped number. An unknown measure
    // gives an empty text, whereas an unknown sort entry falls back to fee.
    const Case cases[] = {
        {0, 123450, GlobalFunction::DisplayChipText(123450, DataManager::MoneyType::Club_Chip)},
        {1, 15, "15%"},
        {2, -250, GlobalFunction::DisplayChipText(-250, DataManager::MoneyType::Club_Chip)},
        {3, 99, GlobalFunction::DisplayChipText(99, DataManager::MoneyType::Club_Chip)},
        {4, 1234567, "1,234,567"},
        {6, 5, ""},
        {-1, 5, ""},
    };
    for (const Case& one : cases)
        EXPECT_EQ(ClubMemberMeasureText(one.measure, one.value, 0), one.text) << "measure " << one.measure;
    EXPECT_EQ(ClubMemberOrderField(5), "login");
    EXPECT_EQ(ClubMemberOrderField(9), "fee") << "an unknown entry sorts by fee";
}

TEST(ClubAdmin, LastWeekEndsAtTheLatestSundayMidnight) {
    // Turns a local midnight into UTC text, so the expectations hold in whatever time zone the
    // test runs. At nine hours ahead of UTC, Sunday 27 December becomes "2026-12-26 15:00:00".
    const auto utc = [](int year, int month, int day) {
        return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::LocalTime).toUTC().toString("yyyy-MM-dd HH:mm") +
               ":00";
    };
    struct Case {
        QDate today;
        QDate sunday;
    };
    const Case cases[] = {
        {QDate(2026, 12, 27), QDate(2026, 12, 27)}, // a Sunday: the week that ends today
        {QDate(2026, 12, 26), QDate(2026, 12, 20)}, // a Saturday: the week before
        {QDate(2027, 1, 1), QDate(2026, 12, 27)},   // across the new year
    };
    for (const Case& one : cases) {
        const ClubWeek week = GetLastWeek(one.today);
        // Seven calendar days are taken off before the conversion to UTC. If the clocks change
        // within the week, each end keeps its own offset, which taking off 168 hours would miss.
        const QDate from = one.sunday.addDays(-7);
        EXPECT_EQ(week.to, utc(one.sunday.year(), one.sunday.month(), one.sunday.day()))
            << one.today.toString().toStdString();
        EXPECT_EQ(week.from, utc(from.year(), from.month(), from.day())) << one.today.toString().toStdString();
    }
}

TEST(ClubAdmin, ChipAmountsAreWholeAndCountedWithoutOverflow) {
    using namespace ClubChipAmounts;
    struct Typed {
        const char* text;
        std::optional<int64_t> whole;
    };
    // 0 or nothing would claim everything, so neither is an amount.
    const Typed typed[] = {{"10", 10},
                           {" 7 ", 7},
                           {"0", {}},
                           {"", {}},
                           {"-3", {}},
                           {"1.5", {}},
                           {"abc", {}},
                           {"92233720368547759", {}},
                           {"92233720368547758", 92233720368547758}};
    for (const Typed& one : typed)
        EXPECT_EQ(WholeChips(one.text), one.whole) << one.text;

    // Totals are in hundredths of a chip: 10 x 100 x 3 is 3000, and the 5 % adds 150.
    EXPECT_EQ(SendOutTotal(10, 3, 5), 3150) << "10 chips to 3 members at 5 %";
    EXPECT_EQ(SendOutTotal(10, 3, 0), 3000);
    // The amount alone still fits as hundredths, but twice that does not, so there is no total
    // instead of a wrapped one.
    EXPECT_EQ(SendOutTotal(92233720368547758, 2, 0), std::nullopt);
    EXPECT_EQ(MemberList({7, 2, 3000000000}), "7,2,3000000000");
    EXPECT_EQ(MemberList({}), "");
}

namespace {

// A notice board closed while its page is awaited takes the loading overlay along.
TEST(ClubNoticeBoard, ClosingWhileAPageIsAwaitedTakesTheOverlayAlong) {
    Driver driver;
    // The board is opened only after the first notice popup and its overlay have gone and the
    // delay is set. The overlay awaited at the end is then the one of the delayed page.
    driver.Run(R"(include sign_in
                  sandbox club-notices 3 45
                  tap _tabClubs
                  tap ClubPage/_scroll/"Aurora Room"
                  until popup_instantiate_layer_Club_Notice
                  tap popup_instantiate_layer_Club_Notice/_buttonClose
                  gone popup_instantiate_layer_Club_Notice
                  gone _loadingPopup
                  sandbox delay club/11 10 1
                  tap _buttonMenu
                  tap _buttonNotice
                  until _loadingPopup)");
    ASSERT_TRUE(PopupManager::Instance().ClosePopup(PopupType::ClubNotificationList));
    // The limit of 2 is well under the delay of 10, so the overlay cannot pass by going away with
    // the late answer.
    driver.Run("gone popup_instantiate_layer_Club_NoticeList\n gone _loadingPopup 2");
}

} // namespace
