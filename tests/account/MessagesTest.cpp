/*
 * Checks the time labels, links and numbers of the message screens by direct calls, and the
 * conversation and the message list through a signed-in Driver. In the list tests the sandbox
 * sends 20 conversations a page, and a drag to the bottom asks for the next one. An arriving
 * message or the return from a conversation loads the list again from its first page, so row count
 * and scroll position together tell which of the two happened.
 */
#include "account/messages/ChatLink.h"
#include "account/messages/MessageRecords.h"
#include "account/messages/UserMessageRow.h"
#include "account/social/ChatTime.h"
#include "framework/text/TimeText.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// The times are read as local time, so the calendar days compared are the same in whatever time
// zone the test runs.
QDateTime Local(const char* text) {
    return GlobalFunction::ParseDateTime(text, Qt::LocalTime);
}

TEST(ChatTimeLabel, CountsWholeCalendarDays) {
    // This is a Friday. Days are counted by date, not by hours: 23:59 on the 7th is about 20 hours
    // back and already "Yesterday". Weekday names reach back six days, to Saturday the 2nd, and
    // the 1st gets its date. A time on the next day gets its weekday name too. Hours run from 00
    // to 11, so 12:15 reads PM 00:15.
    const QDateTime now = Local("2024-03-08 20:00:00");
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-08 08:05:00", "AM 08:05"},   {"2024-03-08 00:30:00", "AM 00:30"},
        {"2024-03-08 12:15:00", "PM 00:15"},   {"2024-03-08 23:59:00", "PM 11:59"},
        {"2024-03-07 23:59:00", "Yesterday"},  {"2024-03-05 10:00:00", "Tuesday"},
        {"2024-03-02 10:00:00", "Saturday"},   {"2024-03-01 23:00:00", "2024.03.01"},
        {"2023-03-08 20:00:00", "2023.03.08"}, {"2024-03-09 01:00:00", "Saturday"},
    };
    for (const auto& [time, label] : cases)
        EXPECT_EQ(ChatTime::Label(Local(time), now).toStdString(), label) << time;
    // Only 70 minutes lie between the two, but midnight and the turn of the year do as well.
    EXPECT_EQ(ChatTime::Label(Local("2023-12-31 23:00:00"), Local("2024-01-01 00:10:00")), "Yesterday");
}

TEST(ChatTimeLabel, TheListShowsADashForNoTime) {
    // A text that is no time and the start of the Unix epoch both count as no time.
    EXPECT_EQ(UserMessageRow::GetTimeString("soon"), "-");
    EXPECT_EQ(UserMessageRow::GetTimeString("1970-01-01 00:00:00"), "-");
    // GetTimeString is given no current time, so the test takes a day long past, whose label no
    // longer changes.
    EXPECT_EQ(UserMessageRow::GetTimeString("2020-05-03 10:00:00"), "2020.05.03");
}

// A piece between blanks links when it holds "http://" or "www."; the last one wins, and only a web address opens.
TEST(ChatLink, APieceWithHttpOrWwwLinksAndOnlyAWebAddressOpens) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"see www.example.com today", "www.example.com", "http://www.example.com"},
        {"http://a.example/x and www.b.example/y?q=1", "www.b.example/y?q=1", "http://www.b.example/y?q=1"},
        {"https://secure.example/path", "", ""},
        {"https://www.secure.example/path", "https://www.secure.example/path", "https://www.secure.example/path"},
        {"file:///etc/passwd#http://", "file:///etc/passwd#http://", ""},
        {"javascript:alert(1)//http://x", "javascript:alert(1)//http://x", ""},
        {"http://", "http://", ""},
        {"no link here", "", ""},
        {"", "", ""},
    };
    for (const auto& [text, piece, address] : cases) {
        EXPECT_EQ(FindChatLink(text).toStdString(), piece) << text;
        EXPECT_EQ(ChatLinkAddress(FindChatLink(text)).toStdString(), address) << text;
    }
}

TEST(MessageRecords, NumbersReadAs64Bits) {
    EXPECT_EQ(ReadDecimal("12345"), 12345);
    // This value is above 2,147,483,647, the most that 32 bits with a sign can hold.
    EXPECT_EQ(ReadDecimal("3000000000"), 3'000'000'000);
    // Text that is no number reads as 0, so a caller cannot tell it from a real 0.
    EXPECT_EQ(ReadDecimal("abc"), 0);
    EXPECT_EQ(ReadDecimal(""), 0);
}

// A notice of a refused send stays where it was said when the partner writes on.
TEST(Conversation, ANoticeKeepsItsPlaceAmongNewerMessages) {
    Driver driver;
    driver.Run("include sign_in\n sandbox message friend Please stop writing to me\n sandbox message-block friend on\n"
               "tap _buttonMenu\n tap btn_Message\n tap _scrollMessage/item_UserMessage\n"
               "expect _listViewChat \"Please stop writing to me\"\n type _inputField Are you sure?\n tap _buttonSend\n"
               "until \"This player has blocked you. Your message was not sent.\"\n"
               "sandbox message friend I mean it\n until \"I mean it\"\n wait 1");
    const ListView list(driver.Until("_listViewChat"));
    QStringList shown;
    for (int index = 0; index < 3; ++index)
        shown << list.ShownRow(index).Find("_textMessage").As<Label>().Text();
    // The refused "Are you sure?" is not among these rows: the notice stands where it would have
    // been.
    EXPECT_EQ(shown, QStringList({"Please stop writing to me",
                                  "This player has blocked you. Your message was not sent.", "I mean it"}));
}

// A further page extends the list where the player is reading; a refresh that does not grow the list, or one that a
// message sets off, shows its top again.
TEST(MessageList, OnlyAListThatGrowsKeepsItsPlace) {
    Driver driver;
    driver.Run("include sign_in\n sandbox conversations 30\n tap _buttonMenu\n tap btn_Message\n"
               "until _scrollMessage/item_UserMessage[3]\n gone _loadingPopup");
    const ListView list(driver.Until("_scrollMessage"));
    ASSERT_EQ(list.Count(), 20);

    list.ScrollToRow(8);
    driver.Run("wait 1\n drag _scrollMessage 0,-600\n wait 1\n sandbox last msg/1011 page=2");
    ASSERT_EQ(list.Count(), 30);
    EXPECT_GT(list.FirstShownIndex(), 0) << "a further page";

    driver.Run("sandbox forget\n sandbox message friend Still there?\n wait 1\n sandbox received msg/1011 1");
    // The list had grown to 30, and the refresh takes it back to the 20 of the first page.
    ASSERT_EQ(list.Count(), 20);
    EXPECT_EQ(list.FirstShownIndex(), 0) << "a message arrived";

    list.ScrollToRow(10);
    driver.Run("wait 1");
    // The list has to be away from its top, or the 0 expected below would prove nothing.
    ASSERT_GT(list.FirstShownIndex(), 0);
    driver.Run("sandbox forget\n tap _scrollMessage/item_UserMessage\n until _listViewChat/chat_another\n"
               "tap _buttonBack\n wait 1\n sandbox received msg/1011 1");
    EXPECT_EQ(list.FirstShownIndex(), 0) << "back from a conversation, as many rows as before";
}

TEST(MessageList, ARefreshThatFailsLeavesThePagingAsItWas) {
    Driver driver;
    driver.Run("include sign_in\n sandbox conversations 45\n tap _buttonMenu\n tap btn_Message\n"
               "until _scrollMessage/item_UserMessage[3]\n gone _loadingPopup");
    const ListView list(driver.Until("_scrollMessage"));
    list.ScrollToRow(8);
    driver.Run("wait 1\n drag _scrollMessage 0,-600\n wait 1\n sandbox last msg/1011 page=2");
    ASSERT_EQ(list.Count(), 40);

    // The message sets off a refresh, which the sandbox refuses. The 40 rows of the first two
    // pages must stay.
    driver.Run("sandbox refuse msg/1011 5 1\n sandbox message friend Still there?\n wait 1");
    ASSERT_EQ(list.Count(), 40);
    list.ScrollToRow(28);
    // Page 3 is the point here: had the failed refresh set the paging back, the list would ask for
    // page 2 again.
    driver.Run("wait 1\n drag _scrollMessage 0,-600\n wait 1\n sandbox last msg/1011 page=3");
    EXPECT_EQ(list.Count(), 45) << "the third page follows the 40 rows held";
}

} // namespace
