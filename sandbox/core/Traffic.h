// Every request, message or web call, passes here before it is handled: it is counted for the `received` and `last`
// switches, and may meet a rule that `silent`, `refuse`, `answer` or `web` has set for it.
#pragma once

#include "net/zq_network/pk_encoder.h"
#include "sandbox/core/Fields.h"
#include "sandbox/core/Switches.h"

#include <QRegularExpression>

namespace sandbox {

// Matches whole names, with `*` for any run of characters.
QRegularExpression NamePattern(const QString& name);

struct Interference {
    enum Kind { Silent, Refuse, Answer, HttpStatus, Truncated, Garbage, WrongValues, WrongShape, Delay };

    Kind kind = Silent;
    int code = 0; // for Delay, milliseconds
    FieldValues fields;
};

class Traffic {
public:
    explicit Traffic(Switches& switches);

    // Records a request. Where several rules name it, the newest holds.
    std::optional<Interference> Receive(const QString& name, const QJsonObject& fields);

    // Of everything received since the last `forget`.
    QStringList Names() const;

    bool linkSilent = false;
    // Runs after each message has been written to a client, down a tunnel or not.
    std::function<void(MessageView, bool tunnelled)> sent;
    std::function<void(const QRegularExpression& names)> resumed;

private:
    struct Rule {
        QString name;
        QRegularExpression pattern;
        Interference interference;
        std::optional<int> timesLeft;
    };
    struct Record {
        int count = 0;
        int64_t order = 0;
        QJsonObject fields;
    };

    void AddRuleSwitches(Switches& switches);
    Reply AddRule(const QString& word, Interference interference, const QString& times);
    Reply Resume(const QString& word);
    Reply CheckCount(const QString& word, const QString& expected) const;
    Reply CheckLast(const QString& word, const QStringList& expected) const;
    // The count of all that match, with the fields of the latest.
    Record Sum(const QString& name) const;

    std::vector<Rule> _rules;
    std::map<QString, Record> _records;
    int64_t _received = 0;
};

} // namespace sandbox
