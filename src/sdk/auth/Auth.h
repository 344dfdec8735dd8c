#pragma once

#include "sdk/Info.h"
#include "sdk/Result.h"

#include <QDateTime>

namespace sarveth {

// After a failure only the Result is filled. The ticket is a secret.
struct AuthResult : Result {
    QDateTime LastLoginTime; // invalid at the first sign-in
    bool NewlyCreated = false;
    QString PlayFabId;
    QString SessionTicket;
};

struct CreateAccountResult : Result {
    QString PlayFabId;
    QString SessionTicket;
};

struct LinkResult : Result {};

struct EMailResult : Result {
    QString ContactEmail;
};

struct SetDisplayResult : Result {
    QString DisplayName;
};

// Accounts at the hosted back end. A failure that it reports has the detail code Error_PlayFab plus its error number
// (sdk/Backend.h). An operation that the platform's provider does not have never answers.
namespace Auth {

// Only UserID and EMail read the id and the password.
void LoginPlatform(Platform platform, Callback<AuthResult> callback, const QString& id = {},
                   const QString& password = {});
// Linking a provider to the signed-in account detaches its guest devices.
void LinkPlatform(Platform platform, Callback<LinkResult> callback, const QString& id = {},
                  const QString& password = {});
void UnlinkPlatform(Platform platform, Callback<LinkResult> callback);
void LogOutPlatform(Platform platform);

// For UserID only. A registration opens a back-end session, but leaves Util::PlayfabID alone.
void RegisterAccount(Platform platform, const QString& id, const QString& password,
                     Callback<CreateAccountResult> callback);
void RegisterAccountWithDisplayName(Platform platform, const QString& id, const QString& password,
                                    Callback<CreateAccountResult> callback);
void SetDisplayName(Platform platform, const QString& displayName, Callback<SetDisplayResult> callback);
void RegisterEmailAccount(const QString& email, const QString& password, Callback<CreateAccountResult> callback);

void AddOrUpdateContactEmail(const QString& address, Callback<EMailResult> callback);
// An account without an address is a success too, with the detail code of NoContactEmailAttached.
void GetPlayerContactEmail(Callback<EMailResult> callback);
void RemovePlayerContactEmail(Callback<EMailResult> callback = {});
void SendEmailFromTemplate(const QString& templateId, Callback<EMailResult> callback);
void SendPWRecoveryEmail(const QString& templateId, Callback<EMailResult> callback);

} // namespace Auth
} // namespace sarveth
