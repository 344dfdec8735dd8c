#pragma once

#include "sdk/Backend.h"
#include "sdk/auth/Auth.h"

#include <memory>

namespace sarveth {

// One way of signing in. A provider lives for one call, so its callbacks must not refer to it.
class IAuth {
public:
    virtual ~IAuth() = default;
    virtual void LoginPlatform(Callback<AuthResult> callback, const QString& id, const QString& password) = 0;
    virtual void LinkPlatform(Callback<LinkResult> callback, const QString& id, const QString& password) = 0;
    // Fails unless the provider knows better.
    virtual void UnlinkPlatform(Callback<LinkResult> callback);
    virtual void LogOut() {}
};

class IRegister {
public:
    virtual ~IRegister() = default;
    virtual void RegisterAccount(const QString& id, const QString& password, const QString& displayName,
                                 Callback<CreateAccountResult> callback) = 0;
    virtual void SetDisplayName(const QString& displayName, Callback<SetDisplayResult> callback) = 0;
};

// Null for a value that names no provider.
std::unique_ptr<IAuth> MakeProvider(Platform platform);

// The steps that all providers share.
namespace Auth {

void OnLoginLogAuth(Platform platform, const QJsonObject& answer, Callback<AuthResult> callback);
void OnFailLogAuth(const BackendError& error, const Callback<AuthResult>& callback, bool cancelled = false);
void OnAccountLink(Platform platform, Callback<LinkResult> callback);
void OnAccountUnLink(Platform platform, const Callback<LinkResult>& callback);
CreateAccountResult AccountCreated(const QJsonObject& answer, const QString& message);

} // namespace Auth
} // namespace sarveth
