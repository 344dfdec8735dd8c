#include "tournament/registration/popups/TicketBox.h"

#include "engine/Stage.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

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

// In the ticket box a row's icon raises the tooltip 4.2 % of the screen's height above the icon.
TEST(TicketBox, TheTooltipRisesAShareOfTheScreenAboveTheIcon) {
    Driver driver;
    driver.Run(R"J(include sign_in
                  tap _buttonMenu
                  tap btn_Ticketbox
                  until Ticket_101
                  tap _goLiveEvent
                  tap Ticket_301/_buttonEnter
                  wait 1)J");
    const Node icon = driver.Until("_detailPanel/Tournament_7003/_goBubbleIcon");
    icon.Call("down", QPointF());
    const Node tooltip = driver.Until("_detailPanel/_goIconTootip", 0);
    EXPECT_NEAR(tooltip.Position().y(), icon.Position().y() - 0.042 * Stage::Height, 0.5);
    icon.Call("up", QPointF());
    driver.Gone("_detailPanel/_goIconTootip", 0);
}

} // namespace
