#pragma once

#include "framework/JQMonoSingleton.h"
#include "sdk/Result.h"

#include <QJsonObject>

namespace sarveth {

// Where a log result comes from. The results of SendGameLog leave it unknown.
enum class LogPlatform : int32_t { UNKNOWN = 0, HostedBackend = 1, LogService = 2 };

struct LogResult : Result {
    QString ToString() const;

    LogPlatform Platform = LogPlatform::UNKNOWN;
};

// The event log. An entry goes to the back end (while a player is signed in), to the log service and to the
// install-attribution service, so its fields never hold a secret.
class Log final : public JQMonoSingleton<Log> {
public:
    static constexpr int32_t RefusedByBackend = Result::Error_Log + 1;
    static constexpr int32_t RefusedByLogService = Result::Error_Log + 2;

    // The callback hears the outcome of the back end's write, if one is made, and a refusal by the log service: none,
    // one or two reports, in either order.
    void SendGameLog(const QString& logId, const QString& detailId, const QJsonObject& fields,
                     Callback<LogResult> callback = {});
    // Announces that a facade has picked its implementation.
    void SendKitLog(const QString& kitName);

    QString udid; // the advertising id

private:
    void Awake() override { SendKitLog("Core_LogKit"); }
};

} // namespace sarveth
