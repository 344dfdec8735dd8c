// The leaderboard of a race (web event operation 1): its period and every player's points, the asking player among
// them.
#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

class WebServer;

class Leaderboard {
public:
    Leaderboard(World& world, WebServer& web);

private:
    QJsonObject Board(const Account& viewer, const QJsonObject& form) const;
    Reply SetPeriod(const QStringList& words);

    World& _world;
    int64_t _startSeconds = 0;
    int _fromMinutes = -4320; // the race's start and end, from the sandbox's start
    int _toMinutes = 5760;
};

} // namespace sandbox
