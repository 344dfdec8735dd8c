#include "sandbox/web/Profiles.h"

namespace sandbox {
namespace {

constexpr int kUnknownPlayer = -1;

int64_t Number(const QJsonObject& form, const char* field) {
    return form[field].toString().toLongLong();
}

} // namespace

Profiles::Profiles(World& world, WebServer& web) : _world(world) {
    web.OnForm("profile", 1001, std::bind_front(&Profiles::Profile, this));
    web.OnForm("profile", 1006, std::bind_front(&Profiles::Marks, this));
    web.OnForm("profile", 4, [this](Account& viewer, const QJsonObject& form) {
        Of(viewer, form).note = form["tag"].toString();
        return QJsonObject();
    });
    for (const auto& change : {std::pair{2, Following}, {3, None}, {4, Blocked}, {5, None}})
        web.OnForm("msg", change.first, [this, change](Account& viewer, const QJsonObject& form) {
            SetRelation(viewer.userNo, Number(form, "uno"), change.second);
            return QJsonObject();
        });
}

Profiles::Relation Profiles::RelationOf(int64_t viewer, int64_t player) const {
    const auto known = _acquaintances.find({viewer, player});
    return known == _acquaintances.end() ? None : known->second.relation;
}

void Profiles::SetRelation(int64_t viewer, int64_t player, Relation relation) {
    Acquaintance& known = _acquaintances[{viewer, player}];
    known.relation = relation;
    known.since = ++_changes;
    for (const auto& listener : relationChanged)
        listener(viewer, player, relation);
}

std::vector<int64_t> Profiles::Related(int64_t viewer, Relation relation) const {
    std::vector<std::pair<int64_t, int64_t>> found; // since, player
    for (const auto& [key, known] : _acquaintances)
        if (key.first == viewer && known.relation == relation && Find(key.second))
            found.emplace_back(known.since, key.second);
    std::ranges::sort(found);
    std::vector<int64_t> players;
    for (const auto& entry : found)
        players.push_back(entry.second);
    return players;
}

Profiles::Acquaintance& Profiles::Of(const Account& viewer, const QJsonObject& form) {
    return _acquaintances[{viewer.userNo, Number(form, "uno")}];
}

// An opponent can sit at several tables. Where a switch has renamed one, that name wins.
const Persona* Profiles::Find(int64_t userNo) const {
    const std::vector<Persona>& cast = _world.tables.personas;
    const auto isRenamed = [&](const Persona& who) {
        const auto own = std::ranges::find(cast, who.userNo, &Persona::userNo);
        return own == cast.end() || own->nickname != who.nickname;
    };
    const Persona* found = _world.accounts.ByUserNo(userNo);
    for (const auto& [number, row] : _world.tables.rows)
        for (const Occupant& occupant : row.occupants)
            if (occupant.who.userNo == userNo && (!found || isRenamed(occupant.who)))
                found = &occupant.who;
    return found;
}

// The figures are made up from the player's number and the game, so they are the same each time.
QJsonObject Profiles::Profile(Account& viewer, const QJsonObject& form) {
    const Persona* who = Find(Number(form, "uno"));
    if (!who)
        return {{"result", kUnknownPlayer}};
    const Account* account = _world.accounts.ByUserNo(who->userNo);
    const int64_t played = 200 + (who->userNo * 7919 + Number(form, "si_no") * 31) % 9000;
    const Acquaintance& known = Of(viewer, form);
    return {{"i", who->avatar},
            {"uid", QString::number(who->userNo)},
            {"tier", account ? account->level : int(1 + played % 40)},
            {"n", who->nickname},
            {"h", QString("%1 / %2").arg(played * 2 / 9).arg(played)},
            {"b", QString::number(played * 2500)},
            {"clubnm", ""},
            {"st", 0},
            {"c", 0},
            {"ct", ""},
            {"t", known.note},
            {"r", known.relation}};
}

QJsonObject Profiles::Marks(Account& viewer, const QJsonObject& form) {
    QJsonArray list;
    for (const QString& userNo : form["unostr"].toString().split(',', Qt::SkipEmptyParts))
        if (!_acquaintances[{viewer.userNo, userNo.toLongLong()}].note.isEmpty())
            list.append(QJsonObject{{"u", userNo}, {"c", 0}, {"n", 1}});
    return {{"list", list}};
}

} // namespace sandbox
