#pragma once

#include "sandbox/core/Random.h"
#include "tests/table/PlaybackFixture.h"

// A client that has not started yet, and the means to get it back on its feet whatever was done to it.
// VELTRANE_SEED and VELTRANE_LONG choose the run (docs/journeys.md).
class Robustness : public PlaybackFixture {
protected:
    static uint64_t Seed();
    static bool IsLong();

    void SetUp() override;
    // Fails if a preference that was stored before the run is gone from the disk.
    void TearDown() override;

    // Does what a patient player would, from any screen: confirms, tries again and signs in.
    void ReachLobby();
    // One move of that; false once there is nothing left to do.
    bool MoveTowardLobby();
    // Leaves every table behind, and takes seat 0 of this one from the lobby. The dealer is held. Gives the slot.
    int SitAfresh(int tableNo, const QString& opponents);
    // One random tap, drag, key or text.
    void Fidget();

    bool TapIfReachable(const QString& target);
    static bool IsOpenFace(int tableNo) { return tableNo > 3000; }

    template <class Range>
    auto Pick(const Range& items) {
        return *std::next(std::begin(items), random.Between(0, std::ssize(items) - 1));
    }

    sandbox::Random random{Seed()};

private:
    QPointF AnyPlace();

    std::set<int> _tablesVisited;
};
