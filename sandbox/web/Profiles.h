// Players' profiles as a table and the lobby show them, and what one player keeps on another: a note, a colour tag, and
// following or blocking.
#pragma once

#include "sandbox/account/PlayerRecords.h"
#include "sandbox/web/WebServer.h"

#include <map>

namespace sandbox {

class Profiles {
public:
    enum Relation { None, Following, Blocked };

    Profiles(World& world, WebServer& web, PlayerRecords& players);

    Relation RelationOf(int64_t viewer, int64_t player) const;
    void SetRelation(int64_t viewer, int64_t player, Relation relation);
    // Whom the viewer follows or has blocked, in the order they were so marked.
    std::vector<int64_t> Related(int64_t viewer, Relation relation) const;
    // Anyone who has a nickname: the accounts and the cast of opponents.
    const Persona* Find(int64_t userNo) const;

    // After every change of a relation, by the viewer's number, the player's and the new relation.
    std::vector<std::function<void(int64_t, int64_t, Relation)>> relationChanged;

private:
    struct Acquaintance {
        QString note;
        Relation relation = None;
        int tag = 0;       // a colour from 1 to 8, or none
        int64_t since = 0; // orders the lists
    };

    Acquaintance& Of(const Account& viewer, const QJsonObject& form);
    QJsonObject Profile(Account& viewer, const QJsonObject& form);
    QJsonObject Marks(Account& viewer, const QJsonObject& form);
    QJsonObject Information(Account& viewer, const QJsonObject& form);
    QJsonObject Tag(Account& viewer, const QJsonObject& form);
    QJsonObject SaveTag(Account& viewer, const QJsonObject& form);

    World& _world;
    PlayerRecords& _players;
    std::map<std::pair<int64_t, int64_t>, Acquaintance> _acquaintances; // by viewer and player
    std::map<int64_t, QStringList> _tagNames;                           // by viewer: the names of the eight colours
    int64_t _changes = 0;
};

} // namespace sandbox
