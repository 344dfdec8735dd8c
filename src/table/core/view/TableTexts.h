#pragma once

#include <QString>
#include <cstdint>

class TableInfo;

// The lines written on the felt, in the player's language.
namespace TableTexts {

QString RingGameInfo(const TableInfo& table);
// A club's restrictions and rules; empty when it has none.
QString ClubRules(const TableInfo& table);
QString TournamentInfo(const TableInfo& table);
// The line under a tournament's info while the level runs, and once its time is up.
QString BlindsUpIn(const TableInfo& table, int64_t secondsLeft);
QString BlindsUpNow(const TableInfo& table);

} // namespace TableTexts
