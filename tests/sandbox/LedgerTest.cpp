// The ledger on its own: what balances, and what an audit names when something does not.
#include "sandbox/core/Ledger.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

class LedgerTest : public testing::Test {
protected:
    LedgerTest() {
        ledger.fault = [this](const QString& text) { faults << text; };
        ledger.Counts([this](Census& census) {
            census.Add(gold, "gold of Ann");
            census.Add(other, "gold of Bob");
            census.Add(jewels, "jewels of Ann");
            census.Add(Unit{}, seat);
        });
    }

    Ledger ledger;
    Balance gold, other, jewels{{Currency::Jewels}};
    int64_t seat = 0; // chips on a seat, which its table counts
    QStringList faults;
};

TEST_F(LedgerTest, ValueMovesOnlyWhereItIsAndComesOnlyFromTheHouse) {
    ledger.Set(gold, 10'000, "a fixture");
    EXPECT_EQ(ledger.Issued(Unit{}), 10'000);
    EXPECT_FALSE(ledger.Move(gold, other, 10'001, "more than there is"));
    EXPECT_FALSE(ledger.Move(gold, other, -1, "a negative amount"));
    EXPECT_TRUE(ledger.Move(gold, other, 4'000, "a transfer"));
    EXPECT_TRUE(ledger.Move(other, Party::Held("seat 0"), 1'000, "a buy-in"));
    seat += 1'000;
    EXPECT_TRUE(ledger.Move(Unit{}, Party::House("insurance"), Party::Held("seat 0"), 500, "a payout"));
    seat += 500;
    EXPECT_TRUE(ledger.Move(jewels, Party::House("the shop"), 0, "nothing")) << "there is nothing to cover";
    EXPECT_EQ(std::tuple(gold.Amount(), other.Amount(), ledger.Issued(Unit{})), std::tuple(6'000, 3'000, 10'500));
    EXPECT_EQ(ledger.Audit(), "");
    EXPECT_TRUE(faults.isEmpty());
}

TEST_F(LedgerTest, TheAuditNamesTheCurrencyTheDifferenceAndTheLastEntries) {
    ledger.Set(gold, 10'000, "a fixture");
    ledger.Set(jewels, 5, "a fixture");
    ASSERT_TRUE(ledger.Move(gold, Party::Held("seat 3 of table 101"), 2'000, "a buy-in"));
    // The table drops the seat and its chips: nobody has them any more.
    const QString audit = ledger.Audit();
    EXPECT_TRUE(audit.startsWith("gold: the holders have 8000, the sources less the sinks come to 10000 (-2000)"))
        << audit.toStdString();
    EXPECT_TRUE(audit.contains("#3 2000 from gold of Ann to seat 3 of table 101: a buy-in")) << audit.toStdString();
    EXPECT_FALSE(audit.contains("jewels")) << "the jewels balance";
    EXPECT_EQ(ledger.Audit(Unit{Currency::Jewels}), "");
}

TEST_F(LedgerTest, AMovementInAnotherCurrencyIsRefusedAsAFault) {
    ledger.Set(gold, 100, "a fixture");
    EXPECT_FALSE(ledger.Move(gold, jewels, 10, "gold as jewels"));
    EXPECT_FALSE(ledger.Move(Unit::Chips(1), gold, Party::House("a club"), 10, "gold as club chips"));
    EXPECT_FALSE(ledger.Move(Party::House("the shop"), Party::Held("seat 0"), 10, "no unit"));
    EXPECT_EQ(faults.size(), 3);
    EXPECT_EQ(gold.Amount(), 100);
    EXPECT_EQ(ledger.Audit(), "");
}

} // namespace
} // namespace sandbox
