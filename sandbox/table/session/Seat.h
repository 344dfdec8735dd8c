#pragma once

#include "sandbox/core/Peer.h"
#include "sandbox/core/Scheduler.h"

namespace sandbox {

struct Seat {
    int index = 0;
    Persona who;
    Account* account = nullptr; // null for the house's opponents
    Tunnel* tunnel = nullptr;   // null for opponents, and while the seat is held for a player whose link is down

    int64_t chips = 0;
    int64_t boughtIn = 0;
    int64_t topUp = 0; // paid for during a hand, added after it

    bool reserved = false; // waits for a buy-in
    bool sittingOut = false;
    bool sitsOutNextHand = false;
    bool waitsForBigBlind = false;
    bool owesBlind = false; // joined or came back to a running game
    bool leaving = false;   // goes as soon as it has no stake in the hand

    bool dealtIn = false;
    bool playing = false; // dealt in and not folded
    int timeOutsInARow = 0;
    Duration expiresAt{};
    Timer expiry; // takes the seat from a player who does not buy in or come back
    std::deque<Duration> recentEmojis;

    int boldness = 50;  // an opponent's style, from 0 to 100
    QStringList script; // an opponent's next moves, given by a journey

    bool IsOpponent() const { return !account; }
    bool IsAbsent() const { return sittingOut || leaving; }
    void Send(MessageView message) const {
        if (tunnel)
            tunnel->Send(message);
    }
};

} // namespace sandbox
