/*
 * Checks the sums and choices behind registering for a tournament: what an entry costs, whether
 * balance or ticket lets it be confirmed, and which start message fits the time left. All of it is
 * plain calculation, so no client is started, and the cases sit on either side of each limit.
 */
#include "tournament/registration/popups/ConfirmCompletePanel.h"
#include "tournament/registration/popups/EntryPrice.h"

#include <limits>

namespace {

// Gold 5,000 + 500: what confirms, alone or doubled, with and without a ticket.
TEST(RegistrationPrice, DoubleEntryPaysTheFeeOnce) {
    // The digit separator marks the hundredths: 5000'00 is 500000, or 5,000.00.
    const EntryPrice price{.buyIn = 5000'00, .fee = 500'00};
    struct Case {
        EntryChoice choice;
        bool confirms;
    };
    // Two entries cost 2 x 5,000 + 500 = 10,500, and one hundredth less is refused. A ticket in
    // use needs no balance, but holding one without using it does not help. Where only tickets are
    // accepted, no balance makes up for a missing one.
    const Case cases[] = {
        {{.entries = 1, .balance = 5500'00}, true},
        {{.entries = 1, .balance = 5499'99}, false},
        {{.entries = 2, .balance = 10500'00}, true},
        {{.entries = 2, .balance = 10499'99}, false},
        {{.entries = 2, .hasTicket = true, .useTicket = true, .balance = 0}, true},
        {{.entries = 1, .hasTicket = true, .useTicket = false, .balance = 0}, false},
        {{.entries = 1, .ticketOnly = true, .hasTicket = false, .useTicket = true, .balance = 99999'00}, false},
        {{.entries = 1, .ticketOnly = true, .hasTicket = true, .useTicket = true, .balance = 0}, true},
    };
    for (const Case& one : cases)
        EXPECT_EQ(one.choice.CanConfirm(price), one.confirms)
            << one.choice.entries << " entries, balance " << one.choice.balance;
}

TEST(RegistrationPrice, HugeBuyInNeverFits) {
    // Adding the fee alone would already overflow. The total stops at the largest value instead of
    // wrapping to a negative one that any balance would cover.
    const EntryPrice price{.buyIn = std::numeric_limits<int64_t>::max() - 1, .fee = 10};
    EXPECT_FALSE(price.IsCoveredBy(std::numeric_limits<int64_t>::max() - 1, 2));
    EXPECT_EQ(price.Total(2), std::numeric_limits<int64_t>::max());
}

TEST(RegistrationPrice, FreerollIsCoveredByTheFeeAlone) {
    EXPECT_TRUE((EntryPrice{.buyIn = 0, .fee = 0}).IsCoveredBy(0, 2));
    EXPECT_FALSE((EntryPrice{.buyIn = 0, .fee = 100}).IsCoveredBy(99));
}

TEST(RegistrationPrice, StartMessageByTimeLeft) {
    struct Case {
        int64_t ms;
        const char* term;
        int64_t first, second;
    };
    // Below an hour the numbers are minutes and seconds, from 3600 seconds on hours and minutes,
    // and hours run past 24. Fractions are dropped: 1,799,500 ms is 1799 s, or 29:59. The sign has
    // to be judged in milliseconds, because -500 ms cut to whole seconds would be 0 and pass for
    // not yet started.
    const Case cases[] = {
        {-1000, "mtt_register_playing", 0, 0},
        {-500, "mtt_register_playing", 0, 0},
        {500, "mtt_register_success", 0, 0},
        {30 * 60 * 1000, "mtt_register_success", 30, 0},
        {30 * 60 * 1000 - 500, "mtt_register_success", 29, 59},
        {(59 * 60 + 59) * 1000, "mtt_register_success", 59, 59},
        {3600 * 1000, "mtt_register_success_hour", 1, 0},
        {(26 * 3600 + 7 * 60 + 30) * 1000, "mtt_register_success_hour", 26, 7},
    };
    for (const Case& one : cases) {
        const auto message = Confirm_CompletePanel::MessageFor(std::chrono::milliseconds(one.ms));
        EXPECT_STREQ(message.term, one.term) << one.ms;
        EXPECT_EQ(message.first, one.first) << one.ms;
        EXPECT_EQ(message.second, one.second) << one.ms;
    }
}

} // namespace
