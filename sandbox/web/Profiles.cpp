/*
 * Answers the form calls about players and about what one player keeps on another: a note, a
 * colour tag and a relation. These live in one map keyed by viewer and player, so they are
 * one-sided: a note of A on B says nothing of B on A. The viewer arrives as a resolved account and
 * the other player as a number in the form, which Find turns into a persona from the accounts or
 * the tables. Relations change through SetRelation, which also dates them for the lists and tells
 * the listeners.
 */
#include "sandbox/web/Profiles.h"

namespace sandbox {
namespace {

// Goes out as `result`. SaveTag uses it as well, for a colour out of range.
constexpr int kUnknownPlayer = -1;
constexpr int kTagColours = 8;

// Form values are texts. A missing field, or one that is no number, gives 0.
int64_t Number(const QJsonObject& form, const char* field) {
    return form[field].toString().toLongLong();
}

} // namespace

Profiles::Profiles(World& world, WebServer& web, PlayerRecords& players) : _world(world), _players(players) {
    web.OnForm("profile", 1001, std::bind_front(&Profiles::Profile, this));
    web.OnForm("profile", 1006, std::bind_front(&Profiles::Marks, this));
    web.OnForm("profile", 1002, std::bind_front(&Profiles::Tag, this));
    web.OnForm("profile", 1003, std::bind_front(&Profiles::SaveTag, this));
    web.OnForm("msg", 1, std::bind_front(&Profiles::Information, this));
    // The text arrives in the field `tag` but is kept as the note; the colour tag is saved by
    // operation 1003.
    web.OnForm("profile", 4, [this](Account& viewer, const QJsonObject& form) {
        Of(viewer, form).note = form["tag"].toString();
        return QJsonObject();
    });
    // A pair has a single relation, so following replaces a block, and operations 3 and 5 both
    // clear whichever is set.
    for (const auto& change : {std::pair{2, Following}, {3, None}, {4, Blocked}, {5, None}})
        web.OnForm("msg", change.first, [this, change](Account& viewer, const QJsonObject& form) {
            SetRelation(viewer.userNo, Number(form, "uno"), change.second);
            return QJsonObject();
        });
}

// Looks up with find and not with [], so that asking adds no entry.
Profiles::Relation Profiles::RelationOf(int64_t viewer, int64_t player) const {
    const auto known = _acquaintances.find({viewer, player});
    return known == _acquaintances.end() ? None : known->second.relation;
}

void Profiles::SetRelation(int64_t viewer, int64_t player, Relation relation) {
    Acquaintance& known = _acquaintances[{viewer, player}];
    known.relation = relation;
    // Counts up even if the relation stays the same, so marking a player again moves him to the
    // end of the list. The record is complete before the listeners run, so they can already read
    // it.
    known.since = ++_changes;
    for (const auto& listener : relationChanged)
        listener(viewer, player, relation);
}

std::vector<int64_t> Profiles::Related(int64_t viewer, Relation relation) const {
    // Pairs sort by their first member. Each change has its own number, so the player's number
    // never decides the order.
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

// Adds an empty entry on first use. The reference outlasts later additions, because std::map does
// not move its entries.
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
    // An account comes first, or else the first occupant found; a renamed occupant then replaces
    // either. The pointer leads into the account or the table's row and is good only while that
    // stays.
    const Persona* found = _world.accounts.ByUserNo(userNo);
    for (const auto& [number, row] : _world.tables.rows)
        for (const Occupant& occupant : row.occupants)
            if (occupant.who.userNo == userNo && (!found || isRenamed(occupant.who)))
                found = &occupant.who;
    return found;
}

// The player's record of the table's game, over club games at a club's table.
QJsonObject Profiles::Profile(Account& viewer, const QJsonObject& form) {
    const Persona* who = Find(Number(form, "uno"));
    if (!who)
        return {{"result", kUnknownPlayer}};
    const GameRecord& game = _players.Game(who->userNo, int(Number(form, "si_no")), Number(form, "club") != 0);
    const Acquaintance& known = Of(viewer, form);
    // Colours count from 1 and the names from 0, so tag 3 shows the third name, at index 2.
    // Without a tag, or before any names are saved, `ct` is empty.
    return {{"i", who->avatar},
            {"uid", QString::number(who->userNo)},
            {"tier", _players.Level(who->userNo)},
            {"n", who->nickname},
            {"h", game.WonAndPlayed()},
            {"b", QString::number(game.biggest)},
            {"clubnm", ""},
            {"st", 0},
            {"c", known.tag},
            {"ct", known.tag > 0 ? _tagNames[viewer.userNo].value(known.tag - 1) : QString()},
            {"t", known.note},
            {"r", known.relation}};
}

QJsonObject Profiles::Marks(Account& viewer, const QJsonObject& form) {
    QJsonArray list;
    // Leaves out players without a note or tag, among them the empty entries that the look-ups
    // add. `n` tells only that there is a note; its text comes with the profile.
    for (const QString& userNo : form["unostr"].toString().split(',', Qt::SkipEmptyParts))
        if (const Acquaintance& known = _acquaintances[{viewer.userNo, userNo.toLongLong()}];
            !known.note.isEmpty() || known.tag != 0)
            list.append(QJsonObject{{"u", userNo}, {"c", known.tag}, {"n", known.note.isEmpty() ? 0 : 1}});
    return {{"list", list}};
}

// The lobby's short profile: the player's record of every kind of lobby game.
QJsonObject Profiles::Information(Account& viewer, const QJsonObject& form) {
    const Persona* who = Find(Number(form, "uno"));
    if (!who)
        return {{"result", kUnknownPlayer}};
    QJsonArray list;
    for (const int kind : {101, 102, 151, 1, 2}) {
        const GameRecord& game = _players.Game(who->userNo, kind, false);
        list.append(QJsonObject{{"sv", kind}, {"h", game.WonAndPlayed()}, {"b", QString::number(game.biggest)}});
    }
    return {{"tier", _players.Level(who->userNo)},
            {"nick", who->nickname},
            {"uid", QString::number(who->userNo)},
            {"relation", Of(viewer, form).relation},
            {"list", list}};
}

QJsonObject Profiles::Tag(Account& viewer, const QJsonObject& form) {
    QJsonObject answer{{"c", Of(viewer, form).tag}};
    const QStringList names = _tagNames[viewer.userNo];
    // The fields c1t to c8t are all present, empty where the viewer has saved no name.
    for (int colour = 1; colour <= kTagColours; ++colour)
        answer[QString("c%1t").arg(colour)] = names.value(colour - 1);
    return answer;
}

QJsonObject Profiles::SaveTag(Account& viewer, const QJsonObject& form) {
    // A missing colour reads as 0, which takes the tag away.
    const int colour = form["color"].toString().toInt();
    if (colour < 0 || colour > kTagColours)
        return {{"result", kUnknownPlayer}};
    Of(viewer, form).tag = colour;
    // The names belong to the viewer and not to the tagged player, so a save renames the colours
    // for all players he has tagged. A name missing from the form becomes empty.
    QStringList names;
    for (int n = 1; n <= kTagColours; ++n)
        names << form[QString("c%1t").arg(n)].toString();
    _tagNames[viewer.userNo] = names;
    return {};
}

} // namespace sandbox
