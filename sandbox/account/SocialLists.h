// The player lists: recommended players with sorting and search, players met at the same tables, and those whom the
// player follows or has blocked. The second account plays along: whoever follows it is followed back.
#pragma once

#include "sandbox/web/Profiles.h"

namespace sandbox {

class SocialLists {
public:
    SocialLists(World& world, WebServer& web, Profiles& profiles, PlayerRecords& players);

private:
    struct Player {
        const Persona* who;
        int level;
        int games;
    };

    Player Describe(const Persona& who) const;
    QJsonObject Row(const Account& viewer, const Player& player, bool withGames) const;
    QJsonObject Page(const Account& viewer, const std::vector<Player>& players, const QJsonObject& form,
                     bool withGames) const;
    std::vector<Player> Everyone(const Account& viewer) const;
    QJsonObject Recommended(Account& viewer, const QJsonObject& form) const;
    QJsonObject Recent(Account& viewer, const QJsonObject& form) const;
    QJsonObject Related(Account& viewer, const QJsonObject& form, Profiles::Relation relation, int most) const;
    Reply Follow(const QStringList& words);

    World& _world;
    Profiles& _profiles;
    PlayerRecords& _players;
};

} // namespace sandbox
