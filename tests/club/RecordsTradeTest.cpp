/*
 * Checks the trade records: how server replies become rows, how amounts, colours and heights are
 * shown, and what a calendar pick does to the preset toggles. ReadRecords copies the question
 * (club, duration, search, filter) into the rows, and ReadDetails hands a row's search and agent
 * mark on to its details. The last test drives the client; the others work on plain values.
 */
#include "club/admin/records/TradeRecords.h"
#include "engine/Probe.h"
#include "engine/Widgets.h"
#include "tools/drive/Driver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object here, which looks the same as a reply without a
// list.
QJsonObject Reply(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(RecordsTrade, RowsAreReadAndStampedWithWhatWasAsked) {
    const TradeRecordAsk ask{7, 3, "2024-05-06 16:00:00", "2024-05-09 16:00:00", "te", TradeType::SendOut, false};
    // Numbers may come as text or as JSON numbers. A value that is no whole number, such as "x" or
    // "1.5", becomes 0 and its row stays in the result.
    const auto rows = TradeRecords::ReadRecords(Reply(R"({"result":0,"list":[
            {"no":"12","c":10404,"cnt":3,"tot":"9000000000000","dt":"2024-05-07 01:02:00","nick":"Tern","t":1},
            {"no":"x","c":10406,"cnt":1,"tot":"1.5","dt":"","nick":"Okapi"},
            {"no":5,"c":10410,"cnt":2,"tot":250,"nick":"Soyeon"}]})"),
                                                ask);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]._number, 12);
    EXPECT_EQ(rows[0]._tradeType, TradeType::SendOut);
    EXPECT_EQ(rows[0]._count, 3);
    EXPECT_EQ(rows[0]._total, 9000000000000) << "amounts are 64 bits";
    EXPECT_EQ(rows[0]._nickname, "Tern");
    EXPECT_FALSE(rows[0]._isAgent) << "only the rakeback records read the agent mark";
    EXPECT_EQ(rows[0]._clubNumber, 7);
    EXPECT_EQ(rows[0]._duration, 3);
    EXPECT_EQ(rows[0]._search, "te");
    EXPECT_EQ(rows[0]._filterType, TradeType::SendOut);
    EXPECT_EQ(rows[1]._number, 0) << "a number that is no number reads as 0";
    EXPECT_EQ(rows[1]._total, 0);
    EXPECT_EQ(rows[2]._number, 5);
    EXPECT_EQ(rows[2]._total, 250);

    TradeRecordAsk rakeback = ask;
    // The t of 1 that was passed over above now marks an agent: the question decides whether it is
    // read.
    rakeback.readsAgentMark = true;
    EXPECT_TRUE(TradeRecords::ReadRecords(Reply(R"({"list":[{"no":"1","t":1}]})"), rakeback)[0]._isAgent);
    EXPECT_TRUE(TradeRecords::ReadRecords(Reply(R"({"result":0})"), ask).empty());
}

TEST(RecordsTrade, DetailsCarryTheirRowsSearchAndMark) {
    ClubTradeRecordInfo parent;
    parent._search = "Tern";
    parent._isAgent = true;
    const auto details =
        TradeRecords::ReadDetails(Reply(R"({"list":[{"c":10404,"acc":"150","txt":"2024-05-07 01:02:00"}]})"), parent);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]._total, 150);
    EXPECT_EQ(details[0]._search, "Tern");
    EXPECT_TRUE(details[0]._isAgent);
}

TEST(RecordsTrade, AmountsAndKindsShowAsTheListShowsThem) {
    // Amounts are in hundredths, so 150 is 1.5; a plus goes before what is above zero, and
    // trailing zeros are dropped.
    EXPECT_EQ(TradeRecords::ValueText(150), "+1.5");
    EXPECT_EQ(TradeRecords::ValueText(0), "0");
    EXPECT_EQ(TradeRecords::ValueText(-250), "-2.5");
    EXPECT_EQ(TradeRecords::ValueColor(TradeType::SendOut, false), "#FF6400");
    EXPECT_EQ(TradeRecords::ValueColor(TradeType::ClaimBack, false), "#39A4FF");
    EXPECT_EQ(TradeRecords::ValueColor(TradeType::ClaimBack, true), "text");
    EXPECT_EQ(TradeRecords::ValueColor(TradeType::All, false), "");
    // A value without a look gives a null pointer, which callers have to expect.
    EXPECT_EQ(TradeRecords::LookOf(static_cast<TradeType>(99)), nullptr);
    const TradeType box[] = {TradeType::All, TradeType::Rakeback, TradeType::SendOut, TradeType::ClaimBack,
                             TradeType::All};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(TradeRecords::FilterAt(index), box[index]) << index;
}

// A record opens to its movements of 60 units and a margin, and past four of them to the height that shows nine.
TEST(RecordsTrade, ARecordOpensByItsCount) {
    // Up to four movements the height is 60 * count + 25, so 4 gives 265; for 5 and for 12 it is
    // the same 570.
    const std::pair<int32_t, int> cases[] = {{0, 25}, {1, 85}, {3, 205}, {4, 265}, {5, 570}, {12, 570}};
    for (const auto& [count, height] : cases)
        EXPECT_EQ(TradeRecords::ExpandHeight(count, 60), height) << count;
}

// The records leave the preset toggles as they were when a calendar range is picked; the statistics switch them off.
TEST(RecordsTrade, ACalendarRangeLeavesThePresetsAsTheyWere) {
    Driver driver;
    // The first pick leaves the calendar open and the second closes it. The script ends on the
    // request for the picked range, so the toggle is read after the change has gone through.
    driver.Run(R"(include sign_in
                  tap _tabClubs
                  until ClubPage/_scroll/"Aurora Room"
                  tap ClubPage/_scroll/"Aurora Room"
                  until popup_instantiate_fullscreen_ClubMember
                  tap _buttonMenu
                  tap _buttonTradeRecord
                  until popup_instantiate_layer_ClubTradeRecord
                  gone _loadingPopup
                  tap _records/_period/_buttonCalendar
                  until popup_instantiate_layer_Calendar
                  tap popup_instantiate_layer_Calendar/"16"
                  until popup_instantiate_layer_Calendar
                  tap popup_instantiate_layer_Calendar/"10"
                  gone popup_instantiate_layer_Calendar
                  gone _loadingPopup
                  sandbox last club/1001 searchdt1=4)");
    const std::vector<Node> today = Probe::Find("_records/_period/_togglePreset[0]");
    // front() on an empty vector is undefined, so a missing toggle has to end the test here.
    ASSERT_EQ(today.size(), 1u);
    EXPECT_TRUE(Toggle(today.front()).IsOn());
}
