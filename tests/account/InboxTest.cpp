/*
 * Checks how inbox gifts are titled and how the inbox screens behave when they are read, paged,
 * emptied or closed. LookOf is called directly with made-up gifts, while the screen tests sign in
 * through a Driver, let the sandbox supply the data and look at the shown rows and the requests
 * received. A request count covers what came after the last forget, so a forget stands behind the
 * steps whose requests must not count.
 */
#include "account/inbox/InboxGiftRow.h"
#include "account/inbox/InboxNoticeRow.h"
#include "engine/Stage.h"
#include "framework/PopupManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// With event 0 the currency and count make up the look. The two automail texts matter for the
// events: 5001 puts them together as "7 x 2", and 4001 uses the first for "7 Diamonds".
_s_inbox_gitf_info Gift(_e_currency currency, int64_t count, int32_t event = 0) {
    return {.currency = currency,
            .tick_name = "Main Event",
            .cnt = count,
            .notification = event,
            .automail_1 = "7",
            .automail_2 = "2",
            .end_date = "2030-01-01 00:00:00"};
}

TEST(GiftLook, TitlesAndIconsFollowTheKind) {
    using enum _e_currency;
    struct Case {
        _s_inbox_gitf_info gift;
        const char* mark;
        const char* title;
        bool expires;
    };
    // Gold and reward points are held in hundredths, jewels and tickets in whole units. Points
    // show at most one decimal, rounded: 2556 is 25.56 and reads 25.6, 2544 reads 25.4, and 2500
    // reads 25 without a decimal. Event 4999 has no look of its own: it keeps the gold mark but
    // gets an empty title.
    const Case cases[] = {
        {Gift(jewel, 12000), "mark/jewel", "12,000 Diamond", true},
        {Gift(gold, 150), "mark/gold", "1.5 Gold", true},
        {Gift(reword_point, 2550), "mark/reward_point", "25.5 Reward Point", true},
        {Gift(reword_point, 2500), "mark/reward_point", "25 Reward Point", true},
        {Gift(reword_point, 2556), "mark/reward_point", "25.6 Reward Point", true},
        {Gift(reword_point, 2544), "mark/reward_point", "25.4 Reward Point", true},
        {Gift(reword_point, 123456789), "mark/reward_point", "1,234,567.9 Reward Point", true},
        {Gift(ticket, 3), "mark/ticket", "Main Event x 3", true},
        {Gift(merchandise, 1), "merchandise/Main Event", "Main Event", true},
        {Gift(none, 1), "", "", true},
        // An event decides the kind and whether the gift can expire.
        {Gift(gold, 1, 4001), "mark/jewel", "7 Diamonds", false},
        {Gift(gold, 1, 4011), "mark/jewel", "Leaderboard prize: 7 Diamonds", true},
        {Gift(gold, 1, 5001), "mark/ticket", "7 x 2", false},
        {Gift(gold, 1, 5004), "mark/ticket", "7 x 2", true},
        {Gift(gold, 1, 4999), "mark/gold", "", true},
    };
    for (const Case& c : cases) {
        const GiftLook look = LookOf(c.gift);
        EXPECT_EQ(look.sprite.toStdString(), c.mark) << c.title;
        EXPECT_EQ(look.title.toStdString(), c.title);
        EXPECT_EQ(look.expires, c.expires) << c.title;
    }
}

// Nothing opens these two; a test puts them up.
TEST(InboxScreens, AClubsNoticeComesFromTheClubAndLeavesTheCountsAlone) {
    Driver driver;
    driver.Run("include sign_in\n sandbox notices 1 1002\n wait 1\n sandbox forget");
    auto* row = Instantiate<gridItem_Inbox_MessageItem>("Popup/Inbox/item_Inbox_ClubNotice", Stage::Overlay());
    ASSERT_TRUE(row);
    // The row stands on the overlay without a list to lay it out, so it gets its size and place
    // here before it is tapped.
    row->Root().SetSize({672, 124});
    row->Root().SetLocalPosition({0, -300});
    // The notice is marked as new, and still the tap must neither fetch it from the inbox nor ask
    // for the inbox counts.
    row->Set({.number = 1, .notificationID = 1002, .isNew = 1, .date = "2024-03-05 17:08:00"}, {});
    driver.Run("tap item_Inbox_ClubNotice\n"
               "expect _textMain \"You are now a member of Harbour Club*\"\n"
               "sandbox received club/12\n"
               "sandbox received inbox/12 0\n"
               "sandbox received InBox_Cnt_REQ 0\n"
               "expect _textFrom \"Harbour Club\"");
}

TEST(InboxScreens, TheGiftBoxIsOnlyHiddenAndShownAgain) {
    Driver driver;
    driver.Run("include sign_in");
    const Node box = Instantiate("Popup/Inbox/GiftBox", Stage::Surface());
    // The second round shows that the box closed in the first can be opened again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(PopupManager::Instance().OpenPopup(PopupType::GiftBox));
        driver.Run("until \"Gifts are waiting for you in the inbox.\"\n tap GiftBox/_buttonClose\n wait 1");
        EXPECT_FALSE(box.IsActive());
    }
}

} // namespace

namespace {

// The loading overlay of a web call goes with the call: a screen that closes while its answer is awaited does not
// leave the overlay up until its time runs out.
TEST(InboxNotices, ClosingWhileADeletionIsAwaitedTakesTheOverlayAlong) {
    Driver driver;
    // The overlay has to be gone before the deletion is tapped, so that the one awaited at the end
    // belongs to the deletion. The delayed answer keeps it up while the popup is closed.
    driver.Run(R"(include sign_in
                  sandbox notices 3
                  tap _buttonMenu
                  tap btn_Inbox
                  until _goNoGift
                  tap _tabMessage
                  tap "Notice 2"
                  until _goDeleteButton
                  gone _loadingPopup
                  sandbox delay inbox/13 10 1
                  tap _goDeleteButton
                  until _loadingPopup)");
    ASSERT_TRUE(PopupManager::Instance().ClosePopup(PopupType::InboxShowMessage));
    driver.Run("gone _textMain\n gone _loadingPopup 2");
}

} // namespace

namespace {

// The notices ask for their next page when the list reaches its bottom, not as soon as the last row shows.
TEST(InboxNotices, TheNextPageWaitsForTheBottom) {
    Driver driver;
    driver.Run("include sign_in\n sandbox notices 41\n tap _buttonMenu\n tap btn_Inbox\n tap _tabMessage\n"
               "until _messagePanel/item_Inbox_Notice[3]\n gone _loadingPopup\n sandbox forget");
    const ListView list(driver.Until("_messagePanel/_scroll"));
    // The first page holds 40 of the 41 notices, so row 39 is its last. Row 32 is far enough down
    // to bring that row into view without reaching the bottom.
    list.ScrollToRow(32);
    driver.Run("wait 1");
    // Without this check, finding no request below could just mean that the end of the list was
    // still out of sight.
    ASSERT_TRUE(list.ShownRow(39)) << "the last row shows";
    driver.Run("sandbox received inbox/11 0");
    driver.Run("drag _messagePanel/_scroll 0,-600\n wait 1\n gone _loadingPopup\n sandbox last inbox/11 page=2");
}

// Deleting the read notices loads the list again from its first page, shown from its top; a further page is added
// below the rows the player is reading.
TEST(InboxNotices, AReloadShowsTheTopAndAFurtherPageKeepsThePlace) {
    Driver driver;
    driver.Run("include sign_in\n sandbox notices 45\n tap _buttonMenu\n tap btn_Inbox\n tap _tabMessage\n"
               "until _messagePanel/item_Inbox_Notice[3]\n gone _loadingPopup");
    const ListView list(driver.Until("_messagePanel/_scroll"));
    list.ScrollToRow(30);
    driver.Run(
        "wait 1\n drag _messagePanel/_scroll 0,-600\n wait 1\n gone _loadingPopup\n sandbox last inbox/11 page=2");
    ASSERT_EQ(list.Count(), 45);
    // This also sets up the last check: the list must be away from its top for the reload to bring
    // it back there.
    EXPECT_GT(list.FirstShownIndex(), 0) << "a further page";

    // Opening a notice marks it as read, which gives the deletion one to remove.
    driver.Run("tap _messagePanel/item_Inbox_Notice\n until _textMain\n gone _loadingPopup\n tap _buttonClose\n"
               "gone _textMain\n tap _btnAllDelete\n wait 1\n gone _loadingPopup\n sandbox last inbox/11 page=1");
    // Of 45 notices 44 are left, and the list holds the 40 of the first page: the reload has
    // replaced the rows of both pages.
    ASSERT_EQ(list.Count(), 40);
    EXPECT_EQ(list.FirstShownIndex(), 0) << "the read ones deleted";
}

} // namespace
