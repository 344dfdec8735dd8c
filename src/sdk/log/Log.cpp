/*
 * Sends one event along separate routes, none of which waits for another, so a refusal on one does
 * not hold up the rest. The back end and the attribution service get a single joined name, while
 * the log service gets the two ids apart.
 */
#include "sdk/log/Log.h"

#include "engine/services/Format.h"
#include "engine/services/Settings.h"
#include "sdk/Backend.h"
#include "sdk/Services.h"
#include "sdk/Util.h"
#include "sdk/log/SarvethHttp.h"

namespace sarveth {
namespace {

QString LogServiceAddress() {
    const Settings::Values& settings = Settings::Get();
    // Only the REAL zone writes to the real log service, and every other zone goes to QA.
    const QString& base = Util::GetZone() == Zone::REAL ? settings.logServiceReal : settings.logServiceQa;
    return base + settings.logProject + "/add.do";
}

} // namespace

QString LogResult::ToString() const {
    return Format("sarveth Log Result :: {0} DetailCode :: {1} Message :: {2} Platform :: {3}", CodeName(), DetailCode,
                  Message, static_cast<int32_t>(Platform));
}

void Log::SendGameLog(const QString& logId, const QString& detailId, const QJsonObject& fields,
                      Callback<LogResult> callback) {
    // For example, "sarveth" and "getremaintransaction_success" give
    // "sarveth_getremaintransaction_success".
    const QString event = logId + '_' + detailId;
    if (!Util::PlayfabID.isEmpty()) {
        Backend::Call(
            "WriteEvent", {{"name", event}, {"body", fields}},
            [callback](const QJsonObject&) {
                Report(callback, {ErrorCode::Success, Result::Error_PlayFab, "Send Log Success"});
            },
            [callback](const BackendError& error) {
                Report(callback, {ErrorCode::LogFail, RefusedByBackend, error.Report()});
            });
    }
    // The address is already complete, so the endpoint is empty. For the queue in SarvethHttp, all
    // game logs therefore count as one endpoint.
    SarvethHttp::Instance().MakeApiCall({}, LogServiceAddress(), logId, detailId, fields,
                                        [callback](const QString& answer) {
                                            // The answer is searched as plain text, so "false"
                                            // anywhere in it counts as a refusal. Any other answer
                                            // goes unreported.
                                            if (answer.contains("false"))
                                                Report(callback, {ErrorCode::LogFail, RefusedByLogService, answer});
                                        });
    Services::Get().attribution->SendEvent(event, fields);
}

void Log::SendKitLog(const QString& kitName) {
    SendGameLog("sarveth_util", "getkit",
                {{"kitName", kitName}, {"version", Util::Version}, {"gamecode", Backend::TitleId()}});
}

} // namespace sarveth
