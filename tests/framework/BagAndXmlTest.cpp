/*
 * Covers the format of log lines, the bag of named values and the XML loader. Failed reads are
 * checked twice, by the fallback they return and by the error lines LogCapture collects, since a
 * missing key must stay silent while a value of the wrong type must be logged.
 */
#include "framework/JQVariant.h"
#include "framework/JQXmlLoader.h"
#include "tests/framework/LogCapture.h"
#include <gtest/gtest.h>

TEST(DebugLog, FormatsOnlyWhenThereAreArguments) {
    LogCapture log;
    JQDebug::Log("GetCountry", "Country [{0}] / [{1}]", "KR", "AS");
    // With no arguments the text is not formatted, so the doubled braces stay doubled.
    JQDebug::LogErr("", "{{0}}");
    // The first nine characters of the line are cut off and left unchecked.
    EXPECT_EQ(log.lines.at(0).mid(9), ">         GetCountry::Country [KR] / [AS]\r\n");
    EXPECT_EQ(log.lines.at(1).mid(9), ">         ::<Err>{{0}}\r\n");
}

TEST(Bag, KeysIgnoreCaseAndNumbersReadAsAnyKind) {
    enum class Panel { Info, Prize };
    JQVariant bag{{"Type", 3}, {"message", "text"}, {7, 0.5}, {"panel", Panel::Prize}, {"user", 5'000'000'000LL}};
    // Replaces the text under "message", whatever the case of the key, so the count stays 5.
    bag.AppendInt("MESSAGE", 5);
    EXPECT_EQ(bag.Count(), 5);
    EXPECT_EQ(bag.GetString("TYPE"), "3");
    EXPECT_EQ(bag.GetInt("message"), 5);
    EXPECT_EQ(bag.GetDouble("7"), 0.5);
    EXPECT_EQ(bag.Get<Panel>("panel"), Panel::Prize);
    EXPECT_EQ(bag.GetLong("user"), 5'000'000'000LL);
}

TEST(Bag, CarriesRecordsAndCallbacks) {
    int answer = 0;
    const JQVariant bag{
        {"callback", [&answer](int value) { answer = value; }}, {"list", std::vector{1, 2}}, {"flag", true}};
    bag.Get<std::function<void(int)>>("Callback")(4);
    EXPECT_EQ(answer, 4);
    EXPECT_EQ(bag.GetObject<std::vector<int>>("list")->size(), 2u);
    EXPECT_TRUE(bag.Get<bool>("flag"));
}

TEST(Bag, MissingKeysAreQuietAndWrongTypesAreLogged) {
    LogCapture log;
    const JQVariant bag{{"text", "abc"}, {"wide", 5'000'000'000LL}, {"list", std::vector{1}}, {"none", nullptr}};
    EXPECT_EQ(bag.GetInt("missing"), INT32_MIN);
    EXPECT_TRUE(bag.GetString("missing").isNull());
    // A null entry reads as an empty function and, unlike the number read below, logs nothing.
    EXPECT_FALSE(bag.Get<std::function<void()>>("none"));
    EXPECT_TRUE(log.lines.isEmpty());

    // Four reads that cannot convert, with one error each: 5'000'000'000 is above the int32 limit
    // of 2'147'483'647, and a null is not a number.
    EXPECT_EQ(bag.GetInt("text"), INT32_MIN);
    EXPECT_EQ(bag.GetInt("wide"), INT32_MIN);
    EXPECT_TRUE(bag.GetString("list").isNull());
    EXPECT_EQ(bag.GetDouble("none"), std::numeric_limits<double>::lowest());
    EXPECT_EQ(log.Count("<Err>"), 4);
}

TEST(Xml, SearchesDepthFirstAndIgnoresCaseBelowTheRoot) {
    JQXmlLoader xml;
    ASSERT_TRUE(xml.LoadXml("<?xml version='1.0'?><INFO><a><url>deep</url></a><url>near</url><on> TRUE </on>"
                            "<bad>1</bad></INFO>"));
    EXPECT_TRUE(xml.GetNodeByName("info").isNull());
    const QDomElement root = xml.GetNodeByName("INFO");
    // The url inside <a> comes first in document order, so it wins over the direct child.
    EXPECT_EQ(xml.GetString(root, "URL"), "deep");
    EXPECT_EQ(xml.GetString(root, "other", "fallback"), "fallback");
    EXPECT_TRUE(xml.GetBool(root, "on"));
    LogCapture log;
    // "1" is not accepted as a boolean: the default comes back and an error is logged.
    EXPECT_TRUE(xml.GetBool(root, "bad", true));
    EXPECT_EQ(log.Count("<Err>"), 1);
}

TEST(Xml, AMissingFileKeepsTheDocumentAndBrokenTextEmptiesIt) {
    JQXmlLoader xml;
    xml.LoadXml("<a/>");
    EXPECT_FALSE(xml.Load("DB/NoSuchTable"));
    EXPECT_FALSE(xml.GetNodeByName("a").isNull());
    EXPECT_FALSE(xml.LoadXml("<a><b>1</b>"));
    EXPECT_TRUE(xml.GetNodeByName("b").isNull());
}
