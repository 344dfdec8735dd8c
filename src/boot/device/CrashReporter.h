#pragma once

#include <QString>
#include <memory>

// The platform's crash reporter. This build has none: the base class refuses to start.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual bool Start(const QString& /*apiKey*/) { return false; }

    static std::unique_ptr<CrashReporter>& Current() {
        static auto reporter = std::make_unique<CrashReporter>();
        return reporter;
    }
};
