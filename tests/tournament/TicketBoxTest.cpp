#include "tournament/registration/popups/TicketBox.h"

namespace {

TEST(TicketBox, KindsWithoutATabAreLeftOut) {
    EXPECT_EQ(TicketTabOf(0), TicketKind::Normal);
    EXPECT_EQ(TicketTabOf(1), TicketKind::Satellite);
    EXPECT_EQ(TicketTabOf(2), TicketKind::LiveEvent);
    EXPECT_EQ(TicketTabOf(3), std::nullopt);
    EXPECT_EQ(TicketTabOf(-1), std::nullopt);
}

// The expiry is UTC whatever the device's zone, and has passed from its very moment, not a second later; a text that
// is no date gives nothing to count.
TEST(TicketBox, TimeLeftToAnExpiryInUtc) {
    using std::chrono::milliseconds;
    const QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(TicketTimeLeft("2026-03-15 14:00:00", now), milliseconds(26 * 3600 * 1000));
    EXPECT_EQ(TicketTimeLeft("2026-03-14 11:59:59", now), milliseconds(-1000));
    const QDateTime halfPast = now.addMSecs(500);
    EXPECT_LT(TicketTimeLeft("2026-03-14 12:00:00", halfPast)->count(), 0);
    EXPECT_EQ(TicketTimeLeft("2026-03-14 12:00:01", halfPast), milliseconds(500));
    EXPECT_EQ(TicketTimeLeft("soon", now), std::nullopt);
    EXPECT_EQ(TicketTimeLeft("", now), std::nullopt);
}

} // namespace
