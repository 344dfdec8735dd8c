/*
 * Checks the term store through its static calls: CSV text goes in through Import and is read back
 * by key in the current language. The store outlives each test, so the tests use keys of their
 * own, and those that change the language set EN again before they end.
 */
#include "engine/services/Terms.h"

#include <gtest/gtest.h>
#include <memory>

TEST(Terms, ImportOverridesCellByCellAndListenersHearEveryChange) {
    // Static, because the listener below has no lifetime check and can still be called when later
    // tests import.
    static int changes = 0;
    Terms::OnChanged([] { ++changes; });
    // The byte order mark must not become part of the first column's name.
    ASSERT_TRUE(Terms::Import("\xEF\xBB\xBFKey,EN,TC,SC,KO\r\n"
                              "test_quote,\"Say \"\"hi\"\",\r\n{0}\",,,안녕 {0}\r\n"
                              "test_short,One\\nTwo"));
    EXPECT_EQ(Terms::Format("test_quote", "Mia"), "Say \"hi\",\nMia");

    ASSERT_TRUE(Terms::SetLanguage("KO"));
    EXPECT_EQ(Terms::Get("test_short"), "One\nTwo") << "English stands in for a missing translation";

    // Columns go by their header, here with KO first. The empty KO cell of test_quote leaves the
    // earlier Korean text in place.
    ASSERT_TRUE(Terms::Import("KO,Key\n하나,test_short\n,test_quote\n"));
    EXPECT_EQ(Terms::Get("test_short"), "하나");
    EXPECT_EQ(Terms::Format("test_quote", "Mia"), "안녕 Mia");

    EXPECT_FALSE(Terms::Import("<html>Not found</html>"));
    EXPECT_FALSE(Terms::SetLanguage("FR"));
    EXPECT_EQ(Terms::Language(), "KO");
    // Two accepted imports and one accepted language make 3; the refused calls notify nobody.
    EXPECT_EQ(changes, 3);
    Terms::SetLanguage("EN");
}

TEST(Terms, EveryLineBreakBecomesALineFeedAndATermWithNoTextItsKey) {
    Terms::Import("Key,EN,KO\r\nbreaks,\"a\\nb\r\nc\rd\"\r\nonly_korean,,\xEB\xB0\x98\r\n");
    EXPECT_EQ(Terms::Get("breaks"), "a\nb\nc\nd");
    EXPECT_EQ(Terms::Get("only_korean"), "only_korean") << "a term without an English text shows its key";
}

TEST(Terms, AListenerWithALifetimeHearsChangesOnlyWhileItLasts) {
    int heard = 0;
    auto alive = std::make_shared<bool>(true);
    Terms::OnChanged([&] { ++heard; }, [alive] { return *alive; });
    Terms::SetLanguage("KO");
    *alive = false;
    for (int i = 0; i < 100; ++i)
        Terms::OnChanged([] { FAIL() << "a listener that never lived was called"; }, [] { return false; });
    Terms::SetLanguage("EN");
    EXPECT_EQ(heard, 1);
}

TEST(Terms, CellsReadAsTheFilesWriteThem) {
    // The last row has two cells for three columns and is still taken.
    ASSERT_TRUE(Terms::Import("Key,EN,KO\n"
                              "cells_plain,say \"hi\" now,\n"
                              "cells_quoted,\"a, b\",\"\"\"q\"\"\"\n"
                              "cells_none,,\n"
                              "  cells_trimmed  ,x\n"));
    EXPECT_EQ(Terms::Get("cells_plain"), "say \"hi\" now") << "a quote inside a plain cell is kept";
    EXPECT_EQ(Terms::Get("cells_quoted"), "a, b");
    EXPECT_EQ(Terms::GetIn("KO", "cells_quoted"), "\"q\"");
    EXPECT_FALSE(Terms::Has("cells_none")) << "a key with no text in any language";
    EXPECT_EQ(Terms::Get("cells_trimmed"), "x");
}
