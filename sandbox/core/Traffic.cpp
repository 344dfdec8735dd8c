/*
 * Counts requests by name and decides which of them meet an interference. The switches add rules
 * through AddRule(), which checks the name and the interference first; Receive() then records a
 * request and returns what the first matching rule holds, leaving it to the caller to carry out.
 * `received` and `last` read the same records through Sum(). `forget` clears those records but
 * leaves the rules and the running order number as they are.
 */
#include "sandbox/core/Traffic.h"

#include "sandbox/core/Messages.h"

namespace sandbox {
namespace {

// The slash alone tells a web call from a message.
bool IsWeb(const QString& name) {
    return name.contains('/');
}

// Empty for a word that names nothing, so that a misspelling cannot make a check pass.
QString Canonical(const QString& word) {
    static const QStringList ofTheLink{"handshake", "ping", "tunnel-open", "tunnel-ping", "tunnel-close"};
    if (IsWeb(word) || ofTheLink.contains(word))
        return word;
    const CatalogueEntry* entry = MessageNamed(word);
    return entry ? entry->name : "";
}

Reply Unknown(const QString& word) {
    return Failure(QString("\"%1\" is neither a message nor a web call").arg(word));
}

// Whether the rule could ever be carried out; if not, why.
QString Objection(const QString& name, const Interference& interference) {
    if (IsWeb(name) || interference.kind == Interference::Silent)
        return {};
    if (interference.kind != Interference::Refuse && interference.kind != Interference::Answer)
        return name + " is not a web call";
    // Builds the answer once on trial and keeps only its error, so the problem is reported when
    // the rule is set and not when a request meets it.
    return MakeAnswer(name, {}, interference).error;
}

} // namespace

QRegularExpression NamePattern(const QString& name) {
    // escape() has turned `*` into `\*`, and only that is made a wildcard again; a dot in a name
    // still matches just a dot.
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(name).replace("\\*", ".*")));
}

// The handlers hold `this`, so no switch may run after this object is gone.
Traffic::Traffic(Switches& switches) {
    AddRuleSwitches(switches);
    switches.Add("resume [NAME]", [this](const QStringList& words) { return Resume(words.value(0)); });
    switches.Add("received NAME [COUNT]",
                 [this](const QStringList& words) { return CheckCount(words[0], words.value(1, ">=1")); });
    switches.Add("last NAME FIELD...", [this](const QStringList& words) { return CheckLast(words[0], words.mid(1)); });
    switches.Add("forget", [this](const QStringList&) {
        _records.clear();
        return Reply{};
    });
}

void Traffic::AddRuleSwitches(Switches& switches) {
    switches.Add("silent [NAME] [TIMES]", [this](const QStringList& words) {
        // Without a name the link as a whole falls silent. That is a flag and not a rule, so it
        // has no TIMES, and only a `resume` without a name clears it.
        if (!words.isEmpty())
            return AddRule(words[0], {Interference::Silent}, words.value(1));
        linkSilent = true;
        return Reply{};
    });
    switches.Add("refuse NAME CODE [TIMES]", [this](const QStringList& words) {
        // toInt() gives 0 for text that is no number, so one test refuses both that and a literal
        // 0.
        const int code = words[1].toInt();
        if (code == 0)
            return Failure("CODE is a number other than 0");
        return AddRule(words[0], {Interference::Refuse, code}, words.value(2));
    });
    switches.Add("answer NAME FIELD...", [this](const QStringList& words) {
        const auto fields = ParseFields(words.mid(1));
        return fields ? AddRule(words[0], {Interference::Answer, 0, *fields}, {}) : Failure("a FIELD is path=value");
    });
    switches.Add("delay NAME SECONDS [TIMES]", [this](const QStringList& words) {
        bool isNumber = false;
        const double seconds = words[1].toDouble(&isNumber);
        if (!isNumber || seconds <= 0 || !IsWeb(words[0]))
            return Failure("a web call, and SECONDS above 0");
        // Stored in milliseconds: 1.5 seconds become 1500.
        return AddRule(words[0], {Interference::Delay, int(seconds * 1000)}, words.value(2));
    });
    switches.Add("web NAME 500|truncated|garbage|mistyped|misshapen|never [TIMES]", [this](const QStringList& words) {
        static const std::map<QString, Interference::Kind> kinds{{"truncated", Interference::Truncated},
                                                                 {"garbage", Interference::Garbage},
                                                                 {"mistyped", Interference::WrongValues},
                                                                 {"misshapen", Interference::WrongShape},
                                                                 {"never", Interference::Silent}};
        const int status = words[1].toInt();
        if (!kinds.contains(words[1]) && (status < 200 || status > 599))
            return Failure("no web fault " + words[1]);
        // A fault given as a word leaves `status` at 0, and any other word has passed the range
        // check with a status from 200 to 599. So kinds.at() is reached only with a word that the
        // map has.
        return AddRule(words[0], {status ? Interference::HttpStatus : kinds.at(words[1]), status}, words.value(2));
    });
}

std::optional<Interference> Traffic::Receive(const QString& name, const QJsonObject& fields) {
    Record& record = _records[name];
    // Only the latest fields are kept for a name. The order number runs across all names, so that
    // Sum() can tell which of several records is the newest.
    record = {record.count + 1, ++_received, fields};

    const auto rule = std::ranges::find_if(_rules, [&](const Rule& r) { return r.pattern.match(name).hasMatch(); });
    if (rule == _rules.end())
        return std::nullopt;
    // Copied first, because the erase below destroys the rule it belongs to.
    const Interference interference = rule->interference;
    // No value means no limit. With TIMES 2 the first match leaves 1 and the second reaches 0 and
    // removes the rule, after which an older rule for the same name applies again.
    if (rule->timesLeft && --*rule->timesLeft == 0)
        _rules.erase(rule);
    return interference;
}

QStringList Traffic::Names() const {
    QStringList names;
    for (const auto& [name, record] : _records)
        names << name;
    return names;
}

Reply Traffic::AddRule(const QString& word, Interference interference, const QString& times) {
    const QString name = Canonical(word);
    if (name.isEmpty())
        return Unknown(word);
    // An unreadable or negative number counts as 0 here, so it is refused together with 0 itself.
    if (!times.isEmpty() && ToCount(times).value_or(0) == 0)
        return Failure("TIMES is a number from 1");
    if (const QString objection = Objection(name, interference); !objection.isEmpty())
        return Failure(objection);
    // Inserted at the front, since Receive() takes the first match. ToCount() gives no value for
    // an absent TIMES, which leaves the rule unlimited.
    _rules.insert(_rules.begin(), {name, NamePattern(name), std::move(interference), ToCount(times)});
    return {};
}

Reply Traffic::Resume(const QString& word) {
    const QString name = word.isEmpty() ? "*" : Canonical(word);
    if (name.isEmpty())
        return Unknown(word);
    const QRegularExpression names = NamePattern(name);
    std::erase_if(_rules, [&](const Rule& rule) { return names.match(rule.name).hasMatch(); });
    if (word.isEmpty())
        linkSilent = false;
    // Called even if no rule was removed.
    if (resumed)
        resumed(names);
    return {};
}

Traffic::Record Traffic::Sum(const QString& name) const {
    const QRegularExpression pattern = NamePattern(name);
    Record sum;
    for (const auto& [recorded, record] : _records) {
        if (!pattern.match(recorded).hasMatch())
            continue;
        // Added up before the copy below, which overwrites sum.count. A record with count 3 and
        // order 4, then one with count 2 and order 5, give a count of 5 with the second one's
        // fields.
        const int count = sum.count + record.count;
        if (record.order > sum.order)
            sum = record;
        sum.count = count;
    }
    return sum;
}

Reply Traffic::CheckCount(const QString& word, const QString& expected) const {
    const QString name = Canonical(word);
    if (name.isEmpty())
        return Unknown(word);
    const bool orMore = expected.startsWith(">=");
    const bool orLess = expected.startsWith("<=");
    const auto bound = ToCount(expected.mid(orMore || orLess ? 2 : 0));
    if (!bound)
        return Failure("COUNT is like 3, >=2 or <=1");

    const int count = Sum(name).count;
    // Equality passes in all three forms, so the other two tests need only the strict comparison.
    if (count == *bound || (orMore && count > *bound) || (orLess && count < *bound))
        return {};
    return Failure(QString("%1 was received %2 times, not %3").arg(name).arg(count).arg(expected));
}

Reply Traffic::CheckLast(const QString& word, const QStringList& expected) const {
    const QString name = Canonical(word);
    if (name.isEmpty())
        return Unknown(word);
    const auto fields = ParseFields(expected);
    if (!fields)
        return Failure("a FIELD is path=value");
    // For a name with `*` this is the newest record among all that match, so the fields are
    // checked against one request and not merged.
    const Record record = Sum(name);
    if (record.count == 0)
        return Failure(name + " was not received");
    const QString mismatch = FirstMismatch(record.fields, *fields);
    return mismatch.isEmpty() ? Reply{} : Failure(name + ": " + mismatch);
}

} // namespace sandbox
