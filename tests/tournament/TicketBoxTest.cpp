#include "tournament/registration/popups/TicketBox.h"

namespace {

TEST(TicketBox, KindsWithoutATabAreLeftOut) {
    EXPECT_EQ(TicketTabOf(0), TicketKind::Normal);
    EXPECT_EQ(TicketTabOf(1), TicketKind::Satellite);
    EXPECT_EQ(TicketTabOf(2), TicketKind::LiveEvent);
    EXPECT_EQ(TicketTabOf(3), std::nullopt);
    EXPECT_EQ(TicketTabOf(-1), std::nullopt);
}

// The expiry is UTC whatever the device's zone; a text that is no date gives nothing to count.
TEST(TicketBox, SecondsLeftToAnExpiryInUtc) {
    const QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(TicketSecondsLeft("2026-03-15 14:00:00", now), 26 * 3600);
    EXPECT_EQ(TicketSecondsLeft("2026-03-14 11:59:59", now), -1);
    EXPECT_EQ(TicketSecondsLeft("soon", now), std::nullopt);
    EXPECT_EQ(TicketSecondsLeft("", now), std::nullopt);
}

} // namespace
