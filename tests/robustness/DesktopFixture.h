#pragma once

#include "tests/robustness/Robustness.h"

#include <QJsonObject>

// The desktop edition: this process is the lobby, signed in at the sandbox, and each table window that it opens is a
// process of its own, the journey driver again, which obeys this one (docs/journeys.md).
class DesktopFixture : public Robustness {
protected:
    void SetUp() override;
    void TearDown() override;

    // The journey driver as the table program, or a stand-in that never connects, so that the test can speak for it.
    static void UseRealTables();
    static void UseSilentTables();

    // Opens the table from the lobby's list, and gives its key once its process runs. A real one has its window.
    int64_t OpenWindow(int tableNo);
    // Takes seat 0 of the table in its window, with the most chips.
    void SitIn(int64_t gcKey, int tableNo);
    // What the dealer says of the table (docs/sandbox.md).
    QJsonObject DealerState(int tableNo);
    // The demo player's gold and chips at these tables, in hundredths. Only a finished hand may change it.
    int64_t Money(std::initializer_list<int> tables);
    // For what happens outside this process: the virtual clock would run far ahead of it.
    void UntilReal(const std::function<bool()>& condition, const QString& what);
};
