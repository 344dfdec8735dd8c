// Players' profiles as a table shows them, and what one player keeps on another: a note, and following or blocking.
#pragma once

#include "sandbox/web/WebServer.h"

#include <map>

namespace sandbox {

class Profiles {
public:
    enum Relation { None, Following, Blocked };

    Profiles(World& world, WebServer& web);

    // What the viewer has chosen about the other player.
    Relation RelationOf(int64_t viewer, int64_t other) const {
        const auto known = _acquaintances.find({viewer, other});
        return known == _acquaintances.end() ? None : known->second.relation;
    }
    void SetRelation(int64_t viewer, int64_t other, Relation relation) {
        _acquaintances[{viewer, other}].relation = relation;
    }
    // A player, real or an opponent; null when there is none of that number.
    const Persona* Find(int64_t userNo) const;

private:
    struct Acquaintance {
        QString note;
        Relation relation = None;
    };

    Acquaintance& Of(const Account& viewer, const QJsonObject& form);
    QJsonObject Profile(Account& viewer, const QJsonObject& form);
    QJsonObject Marks(Account& viewer, const QJsonObject& form);

    World& _world;
    std::map<std::pair<int64_t, int64_t>, Acquaintance> _acquaintances; // by viewer and player
};

} // namespace sandbox
