#pragma once

#include "sdk/Result.h"

#include <QJsonObject>

namespace sarveth {

struct BackendError {
    // The numbers that the client tells apart or sets itself; docs/sandbox.md lists the service's.
    enum : int32_t {
        AccountNotFound = 1001,
        WrongPassword = 1003,
        InvalidEmail = 1005,
        EmailTaken = 1006,
        ReceiptUsed = 1022,
        SocialApiError = 1143,
        GoogleAccountInvalid = 1332,
        Unreachable = 9000, // no answer, or none that can be read
        UserIdTaken = 9002,
    };

    // The full text: name and message.
    QString Report() const { return name + ": " + message; }
    Result WithMessage(ErrorCode code = ErrorCode::Fail) const {
        return {code, Result::Error_PlayFab + number, message};
    }
    Result WithReport(ErrorCode code = ErrorCode::Fail, int32_t base = Result::Error_PlayFab) const {
        return {code, base + number, Report()};
    }

    int32_t number = 0;
    QString name;
    QString message;
};

// The client of the hosted back end (docs/sandbox.md has the calls). Every call ends in exactly one of its two
// callbacks, on a later frame. It keeps the session ticket of the latest sign-in and sends it with every call.
namespace Backend {

using OnData = Callback<QJsonObject>;
using OnError = Callback<BackendError>;

void Call(const QString& name, QJsonObject request, OnData onData, OnError onError);
// A call whose answer opens a session: a sign-in or a registration.
void OpenSession(const QString& name, const QJsonObject& request, OnData onData, OnError onError);
// A cloud function. One that fails by itself is an error too, with the number 0.
void RunFunction(QJsonObject request, Callback<QJsonValue> onResult, OnError onError);

QString TitleId();
// Changes whenever a session is opened or forgotten.
int SessionNumber();
void ForgetAllCredentials();

} // namespace Backend
} // namespace sarveth
