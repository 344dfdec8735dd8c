/*
 * Finds the handler for the first word of a line and checks the number of arguments against the
 * usage string before calling it. That check is what lets a handler index its required words
 * without testing for them.
 */
#include "sandbox/core/Switches.h"

namespace sandbox {

void Switches::Add(const QString& usage, Handler handler) {
    const bool added = _switches.try_emplace(usage.section(' ', 0, 0), usage, std::move(handler)).second;
    if (!added)
        throw std::logic_error("two switches share a word: " + usage.toStdString());
}

Reply Switches::Run(const QStringList& words) const {
    const auto found = _switches.find(words.value(0));
    if (found == _switches.end()) {
        QStringList usages;
        for (const auto& [word, entry] : _switches)
            usages << entry.usage;
        if (words.value(0) == "help")
            return {true, usages.join('\n')};
        return Failure(QString("no switch \"%1\"; there are:\n%2").arg(words.value(0), usages.join('\n')));
    }

    const auto& [usage, handler] = found->second;
    const QStringList parameters = usage.split(' ').mid(1);
    const QStringList arguments = words.mid(1);
    // A word inside brackets is optional, also the later words of a bracketed group such as "[calltime MINUTES]".
    qsizetype required = 0;
    int depth = 0;
    for (const QString& parameter : parameters) {
        // Opening brackets count before the test and closing ones after it, so "[TIMES]" is itself
        // seen at depth 1. "refuse NAME CODE [TIMES]" thus requires two arguments and accepts two
        // or three.
        depth += int(parameter.count('['));
        if (depth == 0 && parameter != "...")
            ++required;
        depth -= int(parameter.count(']'));
    }
    if (arguments.size() < required || (arguments.size() > parameters.size() && !usage.contains("...")))
        return Failure("usage: " + usage);
    return handler(arguments);
}

} // namespace sandbox
