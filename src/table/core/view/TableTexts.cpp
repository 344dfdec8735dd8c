/*
 * Turns a table's record into the translated lines of its info text, without changing the record.
 * Item and Level shape the parts, and the public functions join those that apply; an empty result
 * means that there is nothing to write. A tournament's info and its countdown line are separate
 * texts: the countdown asks for BlindsUpIn while the level has time left and for BlindsUpNow
 * afterwards.
 */
#include "table/core/view/TableTexts.h"

#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "table/core/records/TableInfo.h"

namespace TableTexts {
namespace {

QString Item(const char* term, const QString& value) {
    return Format("{0} : {1}", Terms::Get(term), value);
}

QString Level(int64_t smallBlind, int64_t bigBlind, int64_t ante) {
    using GlobalFunction::GetChipsUnit;
    return Format("{0} / {1}({2})", GetChipsUnit(smallBlind), GetChipsUnit(bigBlind), GetChipsUnit(ante));
}

// During a break the word for it stands alone. Otherwise the line names what comes next, and a
// coming break takes precedence over the next blinds.
QString NextLevel(const TableInfo& table) {
    if (table.breakTime)
        return Terms::Get("clubgame_break");
    return Item("clubgame_ingame_blinds_next", table.isNextBreakTime
                                                   ? Terms::Get("clubgame_break")
                                                   : Level(table.nextSmallBlind, table.nextBigBlind, table.nextAnte));
}

} // namespace

QString RingGameInfo(const TableInfo& table) {
    const auto money = [&](int64_t amount) { return GlobalFunction::DisplayChipText(amount, table.moneyType); };
    QString text = GlobalFunction::GetGameTypeString(table.gameType) + ' ' + table.name + '\n';
    text += Item("mtt_blinds_blinds", money(table.smallBlind) + " / " + money(table.bigBlind));
    if (table.ante != 0)
        text += ' ' + Item("mtt_blinds_ante", money(table.ante));
    if (table.clubNumber != 0)
        text += '\n' + ClubRules(table);
    return text;
}

QString ClubRules(const TableInfo& table) {
    if (table.clubNumber == 0)
        return {};
    QString text;
    if (table.isGPSRestriction)
        text = Terms::Get(table.isIPRestriction ? "club_gps_ip" : "clubgame_gps");
    else if (table.isIPRestriction)
        text = Terms::Get("clubgame_ip");

    const QString separator = text.isEmpty() ? "" : " / ";
    // A time of zero or less leaves its rule out. The division drops the remainder, so 150 is
    // shown as 2.
    if (table.ratholingTime > 0)
        text += separator + Terms::Format("ratholing_time", table.ratholingTime / 60);
    if (table.callTime > 0)
        text +=
            (table.ratholingTime > 0 ? "\n" : "") + separator + Terms::Format("calltime_set_time", table.callTime / 60);
    return text;
}

QString TournamentInfo(const TableInfo& table) {
    if (table.tournamentEnd)
        return Terms::Get("tournament_closed");
    QString text = Item("common_tournament_no", QString::number(table.number)) + '\n' +
                   Item("mtt_blinds_blinds", Level(table.smallBlind, table.bigBlind, table.ante)) + '\n';
    // An unchanged big blind means that there is no next level to announce; the two countdown
    // texts below use the same test.
    if (table.tournamentStart && table.nextBigBlind != table.bigBlind)
        text += NextLevel(table);
    return text;
}

// Empty during a break, so no time is shown then. The label depends on whether a break or a higher
// level follows.
QString BlindsUpIn(const TableInfo& table, int64_t secondsLeft) {
    if (table.nextBigBlind == table.bigBlind || table.breakTime)
        return {};
    return Item(table.isNextBreakTime ? "mtt_break_in" : "clubgame_blindsup",
                GlobalFunction::GetTimeStringSecond(secondsLeft, true));
}

// Here a next big blind of 0 also counts as no next level. If a break follows, the line says that
// it comes with the next hand.
QString BlindsUpNow(const TableInfo& table) {
    if (table.nextBigBlind == table.bigBlind || table.nextBigBlind == 0)
        return {};
    return table.isNextBreakTime ? Item("mtt_break_in", Terms::Get("game_next_hand")) : Terms::Get("game_blind_next");
}

} // namespace TableTexts
