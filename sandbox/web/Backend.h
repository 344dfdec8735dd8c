// The hosted back end's accounts, data and cloud functions (format: docs/sandbox.md).
#pragma once

#include "sandbox/web/BackendError.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {

class Backend {
public:
    // A call answers with its `data`, or throws a BackendError.
    using OpenCall = std::function<QJsonObject(const QJsonObject& body)>;
    using PlayerCall = std::function<QJsonObject(Account&, const QJsonObject& body)>;

    Backend(World& world, WebServer& web);

    // A call that needs a ticket.
    void On(const QString& call, PlayerCall handler);
    // Throws unless the body has that text.
    static QString Required(const QJsonObject& body, const char* key);

private:
    void OnOpen(const QString& call, OpenCall handler);
    void AddSignInCalls();
    void AddAccountCalls();
    void AddDataCalls();

    Account& NewPlayer();
    QJsonObject SignIn(Account& account, bool newlyCreated);
    QJsonObject SignInWithPassword(Account* account, const QJsonObject& body);
    QJsonObject SignInWithProvider(const QJsonObject& body);
    void CheckNewCredentials(const QJsonObject& body);
    Account* ByEmail(const QString& email);
    Account* ByLink(const QJsonObject& body);
    QJsonObject RunFunction(Account& account, const QJsonObject& body);

    World& _world;
    WebServer& _web;
    const QJsonObject _fixture;
    const QJsonObject _newcomer;
};

} // namespace sandbox
