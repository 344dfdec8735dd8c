/*
 * Table-driven checks of how one value is turned into text and how placeholders are filled, each
 * comparing the exact result.
 */
#include "engine/services/Format.h"

#include <gtest/gtest.h>

TEST(Format, NumbersFollowTheirSpecifier) {
    const struct {
        FormatArgument value;
        const char* specifier;
        const char* expected;
    } cases[] = {
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {0, "#,0", "0"},
        {-123456, "#,0", "-123,456"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {UINT64_MAX, "", "18446744073709551615"},
        {999.95, "N1", "1,000.0"},
        {2.5f, "F0", "3"},
        {0.1f, "", "0.1"},
        {-0.001, "0.00", "0.00"},
        {1234.0, "#,0.#", "1,234"},
        {1234.56, "#,0.#", "1,234.6"},
        {5.5, "#,0.#0", "5.50"},
        {0.12345, "P", "12.35%"},
        {255, "X4", "00FF"},
        {12, "nonsense", "12"},
        {true, "", "True"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.value, c.specifier).toStdString(), c.expected) << c.specifier;
}

// A placeholder that cannot be filled, such as number 2 with two arguments given, stays in the
// result as written.
TEST(Format, FillsPlaceholdersAndLeavesBadOnesAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1:D2}:{0}{0}", "05:{1}{1}"}, // an argument is never read as a format
        {"{{{1}}}", "{5}"},
        {"[{1,3}][{1,-3}]", "[  5][5  ]"},
        {"{2} {x} {} {-1} {1", "{2} {x} {} {-1} {1"},
        {"{1,2000000000} {99999999999}", "{1,2000000000} {99999999999}"},
        {"{1:D2000000000}", "5"},
    };
    // Argument 0 is the text "{1}" and argument 1 is 5, so "{{{1}}}" gives "{5}".
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Format(format, "{1}", 5).toStdString(), expected);

    // Filled in full, this would be ten billion characters, so the growth has to stop early.
    EXPECT_LT(Format(QString("{0}").repeated(100'000), QString(100'000, 'x')).size(), 2'000'000);
}
