/*
 * Carries out typed commands on one table: arranging opponents, pausing or allowing hands, seating
 * an absent player, forcing a buy-in error, sending an emote, kicking everyone and reading state.
 * AddTableSwitches hands the Dealer a usage line and a handler for each command. A handler
 * receives the table and the words that follow TABLE, and the checks it makes come before it
 * changes anything, so a refused command leaves the table as it was. The outcome travels back in
 * the Reply.
 */
#include "sandbox/table/session/TableSwitches.h"

#include "sandbox/table/Dealer.h"

namespace sandbox {
namespace {

Reply SetOpponents(Table& table, const QStringList& arguments) {
    if (table.GetPhase() != Table::Phase::Idle)
        return Failure("a hand is running: use table-hold first");
    // The list is built whole and handed over in one Arrange, so a bad argument in the middle
    // changes nothing. No arguments give an empty list.
    std::vector<Occupant> opponents;
    for (const QString& argument : arguments) {
        const QStringList parts = argument.split(':');
        const std::optional<int> index = ParseSeat(table, parts[0]);
        // An absent or unreadable amount converts to 0 and fails the check below. "3:5000:Bot"
        // gives seat 3, 5000 chips and the nickname Bot; "3:5000" leaves the nickname empty.
        const int64_t chips = parts.value(1).toLongLong();
        if (!index || chips <= 0)
            return Failure("not SEAT:CHIPS[:NAME]: " + argument);
        const Seat* seat = table.SeatAt(*index);
        // A seat that an opponent holds now may be named again. One held by anybody else, or named
        // twice in the same command, is refused.
        if ((seat && !seat->IsOpponent()) || std::ranges::count(opponents, *index, &Occupant::seat) > 0)
            return Failure("that seat is taken: " + argument);
        opponents.push_back({*index, {.nickname = parts.value(2)}, chips});
    }
    table.Arrange(opponents);
    return {};
}

Reply Hold(Table& table, const QStringList&) {
    table.AllowHands(0);
    return {};
}

Reply Deal(Table& table, const QStringList& arguments) {
    // toInt yields 0 for text that is no number, so one test covers words, zero and negatives.
    if (!arguments.isEmpty() && arguments[0].toInt() <= 0)
        return Failure("not a number of hands: " + arguments[0]);
    // Without a count an empty optional is passed, which differs from the 0 that Hold passes.
    table.AllowHands(arguments.isEmpty() ? std::nullopt : std::optional(arguments[0].toInt()));
    return {};
}

Reply HoldSeat(Table& table, const QStringList& arguments) {
    const std::optional<int> index = ParseSeat(table, arguments[0]);
    const int64_t chips = arguments.value(1).toLongLong();
    Account* account = table.world.accounts.ForSwitch(arguments.value(2));
    if (!index || table.SeatAt(*index) || chips <= 0)
        return Failure("needs a free seat and chips above 0");
    if (!account || table.world.tables.Find(table.number)->Seats(account->userNo))
        return Failure("no such player, or one who sits there already");
    // This is the last check and the first change. SeatAway runs only after the gold has moved, so
    // the seat never holds chips that nobody paid for.
    if (!table.world.ledger.Move(account->gold, table.SeatParty(*index), chips, "a seat held on another device"))
        return Failure("the player has too little gold");
    table.SeatAway(*account, *index, chips);
    return {};
}

Reply FailBuyIn(Table& table, const QStringList& arguments) {
    const int code = arguments[0].toInt();
    // Text that is no number converts to 0 and is refused here too.
    if (code >= 0)
        return Failure("CODE is a negative error number");
    table.failNextBuyIn = _e_gcs_err_t(code);
    return {};
}

Reply Emote(Table& table, const QStringList& arguments) {
    const std::optional<int> index = ParseSeat(table, arguments[0]);
    if (!index || !table.SeatAt(*index) || (arguments[1] != "emoji" && arguments[1] != "phrase"))
        return Failure("needs a taken seat, and emoji or phrase");
    table.Broadcast(P_Emoji_INFO{.emojiTy = arguments[1] == "emoji" ? _e_emoji::emoji : _e_emoji::chat_bubble,
                                 .emojiIdx = arguments[2].toUShort(),
                                 .senderSeat = int8_t(*index)});
    return {};
}

Reply Kick(Table& table, const QStringList&) {
    table.KickEveryone();
    return {};
}

// A list is its items and a map its KEY:VALUE pairs, separated by blanks.
QString PlainText(const QJsonValue& value) {
    if (!value.isArray() && !value.isObject())
        return value.isString() ? value.toString() : QString::number(value.toInteger());
    QStringList items;
    // toArray is empty for an object and toObject is empty for an array, so only one of the two
    // loops adds items. {"a":1,"b":[2,3]} becomes "a:1 b:2 3".
    for (const QJsonValue& item : value.toArray())
        items << PlainText(item);
    for (const QString& key : value.toObject().keys())
        items << key + ':' + PlainText(value[key]);
    return items.join(' ');
}

Reply State(Table& table, const QStringList& arguments) {
    const QJsonObject state = table.Describe();
    if (arguments.isEmpty())
        return {true, QJsonDocument(state).toJson(QJsonDocument::Compact)};
    if (!state.contains(arguments[0]))
        return Failure("the fields are: " + state.keys().join(' '));
    const QString text = PlainText(state[arguments[0]]);
    // The remaining words are joined with blanks, as PlainText joins items, so an expected list
    // can be typed as separate words. Without any, the comparison is skipped and the text
    // returned.
    const QString expected = arguments.mid(1).join(' ');
    if (!expected.isEmpty() && text != expected)
        return Failure(QString("%1 is \"%2\", not \"%3\"").arg(arguments[0], text, expected));
    return {true, text};
}

} // namespace

std::optional<int> ParseSeat(const Table& table, const QString& text) {
    // A failed toInt returns 0, which is also a seat number, so only the flag tells "x" from "0".
    bool ok = false;
    const int index = text.toInt(&ok);
    return ok && index >= 0 && index < table.stake.seats ? std::optional(index) : std::nullopt;
}

void AddTableSwitches(Dealer& dealer) {
    dealer.AddSwitch("table-opponents TABLE [SEAT:CHIPS[:NAME]] ...", &SetOpponents);
    dealer.AddSwitch("table-hold TABLE", &Hold);
    dealer.AddSwitch("table-deal TABLE [HANDS]", &Deal);
    dealer.AddSwitch("table-away TABLE SEAT CHIPS [USER]", &HoldSeat);
    dealer.AddSwitch("table-buyin-fail TABLE CODE", &FailBuyIn);
    dealer.AddSwitch("table-emote TABLE SEAT emoji|phrase INDEX", &Emote);
    dealer.AddSwitch("table-kick TABLE", &Kick);
    dealer.AddSwitch("table-state TABLE [FIELD] [EXPECTED] ...", &State);
}

} // namespace sandbox
