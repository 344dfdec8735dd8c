// The words that a journey's `sandbox ...` line may start with. Each area adds its own.
#pragma once

#include "sandbox/Sandbox.h"

#include <functional>
#include <map>
#include <optional>

namespace sandbox {

inline Reply Failure(const QString& text) {
    return {false, text};
}

// A whole number of at least 0.
inline std::optional<int> ToCount(const QString& text) {
    bool ok = false;
    const int count = text.toInt(&ok);
    return ok && count >= 0 ? std::optional(count) : std::nullopt;
}

class Switches {
public:
    using Handler = std::function<Reply(const QStringList& arguments)>;

    // `usage` is the word and its parameters: "refuse REQUEST CODE [TIMES]". Those without brackets are required, so
    // the handler may index them; "..." anywhere allows any number more.
    void Add(const QString& usage, Handler handler);
    Reply Run(const QStringList& words) const;

private:
    struct Switch {
        QString usage;
        Handler handler;
    };
    std::map<QString, Switch> _switches;
};

} // namespace sandbox
