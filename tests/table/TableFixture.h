#pragma once

#include "table/core/view/NHPLOGameTable.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

class SeatInfo;
class TableInfo;

// The demo account signed in at the sandbox, ready to open its tables (sandbox/fixtures/tables.json).
// In scripts the table of slot 1 is Table_1, and its button in the bar Slot_1.
class TableFixture : public testing::Test {
protected:
    void SetUp() override;

    // Enters the table as a viewer and waits for its snapshot. Gives the slot.
    int OpenTable(int tableNo);
    // Asks for a seat, and waits until it is taken. The buy-in prompt follows.
    void TakeSeat(int slot, int seat);
    // Answers the buy-in prompt, in hundredths, as its popup would.
    void BuyIn(int slot, int64_t chips);
    int SitAt(int tableNo, int seat, int64_t chips);

    // A field of the dealer's state (docs/sandbox.md).
    QString Dealer(int tableNo, const QString& field);
    static std::shared_ptr<TableInfo> Table(int slot);
    template <class View = NHPLOGameTable>
    static View* ViewOf(int slot) {
        return dynamic_cast<View*>(AnyViewOf(slot));
    }

    Driver driver;

private:
    static GameTable* AnyViewOf(int slot);
};
