/*
 * Posts named calls as JSON to the configured back end and sorts each answer into a data or an
 * error callback. Call sends and Deliver sorts; OpenSession and RunFunction wrap the callbacks
 * they are given and go through Call. The ticket that OpenSession stores in Session travels as a
 * header with later calls.
 */
#include "sdk/Backend.h"

#include "boot/GameConfig.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "framework/JQMonoSingleton.h"

namespace sarveth::Backend {
namespace {

// Shorter than the loading overlay's wait, so that the player is told the reason.
constexpr double kTimeout = 15;

struct Session final : JQMonoSingleton<Session> {
    void Set(const QString& newTicket) {
        ticket = newTicket;
        // Counts even when the ticket is empty or unchanged, so forgetting a session also changes
        // the number.
        ++number;
    }

    QString ticket;
    int number = 0;
};

BackendError Unreachable(const QString& reason) {
    return {BackendError::Unreachable, "ServiceUnavailable", reason};
}

BackendError Unreadable() {
    return Unreachable("The service's answer cannot be read.");
}

// The service's own error is looked for first, so a failed response whose body holds number 1003
// reports 1003 and not Unreachable.
void Deliver(const HttpResponse& response, const OnData& onData, const OnError& onError) {
    const QJsonObject answer = response.Json();
    if (const QJsonValue error = answer["error"]; error["number"].isDouble())
        Report(onError, BackendError{error["number"].toInt(), error["name"].toString(), error["message"].toString()});
    else if (!response.Ok())
        Report(onError, Unreachable(response.error));
    else if (!answer["data"].isObject())
        Report(onError, Unreadable());
    else
        Report(onData, answer["data"].toObject());
}

} // namespace

void Call(const QString& name, QJsonObject request, OnData onData, OnError onError) {
    Session& session = Session::Instance();
    Http::Headers headers;
    if (!session.ticket.isEmpty())
        headers.emplace_back("X-Session-Ticket", session.ticket.toUtf8());
    // Replaces a titleId that the caller may have put into the request.
    request.insert("titleId", TitleId());
    Http::PostJson(Settings::Get().backend + "/" + name, request, headers, kTimeout)
        .Then(&session, [onData, onError](const HttpResponse& response) { Deliver(response, onData, onError); });
}

void OpenSession(const QString& name, const QJsonObject& request, OnData onData, OnError onError) {
    const auto opened = [onData, onError](const QJsonObject& data) {
        const QString ticket = data["sessionTicket"].toString();
        // Returning here leaves the previous ticket and number as they were.
        if (ticket.isEmpty() || data["playerId"].toString().isEmpty())
            return Report(onError, Unreadable());
        // Stored before the report, so that a call made from within onData already carries the new
        // ticket.
        Session::Instance().Set(ticket);
        Report(onData, data);
    };
    Call(name, request, opened, onError);
}

void RunFunction(QJsonObject request, Callback<QJsonValue> onResult, OnError onError) {
    const auto ran = [onResult, onError](const QJsonObject& data) {
        // A function's own failure comes inside a successful answer, as a non-empty error text in
        // its data.
        if (const QString failure = data["error"].toString(); !failure.isEmpty())
            Report(onError, BackendError{0, "FunctionFailed", failure});
        else
            Report(onResult, data["result"]);
    };
    Call("RunFunction", std::move(request), ran, onError);
}

QString TitleId() {
    return GameConfig::GetBackendTitleId();
}

int SessionNumber() {
    return Session::Instance().number;
}

void ForgetAllCredentials() {
    Session::Instance().Set({});
}

} // namespace sarveth::Backend
