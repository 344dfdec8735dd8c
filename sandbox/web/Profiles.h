// Players' profiles as a table and the lobby show them, and what one player keeps on another: a note, a colour tag, and
// following or blocking.
#pragma once

#include "sandbox/web/WebServer.h"

#include <map>

namespace sandbox {

class Profiles {
public:
    Profiles(World& world, WebServer& web);

private:
    enum Relation { None, Following, Blocked };

    struct Acquaintance {
        QString note;
        Relation relation = None;
        int tag = 0; // a colour from 1 to 8, or none
    };

    Acquaintance& Of(const Account& viewer, const QJsonObject& form);
    const Persona* Find(int64_t userNo) const;
    QJsonObject Profile(Account& viewer, const QJsonObject& form);
    QJsonObject Marks(Account& viewer, const QJsonObject& form);
    QJsonObject Information(Account& viewer, const QJsonObject& form);
    QJsonObject Tag(Account& viewer, const QJsonObject& form);
    QJsonObject SaveTag(Account& viewer, const QJsonObject& form);

    World& _world;
    std::map<std::pair<int64_t, int64_t>, Acquaintance> _acquaintances; // by viewer and player
    std::map<int64_t, QStringList> _tagNames;                            // by viewer: the names of the eight colours
};

} // namespace sandbox
