#pragma once

#include "tests/table/TableFixture.h"

// Hands played by the sandbox's dealer, with the screen held against the dealer's books.
class PlaybackFixture : public TableFixture {
protected:
    // Holds the table with these opponents ("SEAT:CHIPS:NAME ...") and the button on seat 0.
    void Arrange(int tableNo, const QString& opponents);
    // Waits for the player's turn and takes it.
    void Act(int tableNo, int slot, uint32_t button, int64_t chips = 0);
    // Waits until the client has shown a result and told the dealer so.
    void AwaitEndOfHand(int tableNo);

    // Both in the form of the dealer's `stacks` and `pots`.
    static QString StacksOnScreen(int slot);
    static QString PotsOnScreen(int slot);
    // What is written on a real seat, joined by blanks.
    static QString SeatText(int slot, int seat);
};
