// Registration and login, with the tables still held for the player, and the two ways a session is ended from outside.
#pragma once

#include "protocol/lobby/LoginMessages.h"
#include "sandbox/core/World.h"

namespace sandbox {

class Sessions {
public:
    explicit Sessions(World& world);

private:
    void Register(Link& link, const P_CONN_Register_REQ& request);
    void Login(Link& link, const P_CONN_Login_REQ& request);
    P_CONN_Login_RES Welcome(const Account& account) const;
    P_CONN_Login_RES Blocked(int days) const;
    Account* Authenticate(const QString& playerId, const QString& ticket);
    // Ends the account's session as a login elsewhere does. False if it has none.
    bool Displace(Account& account);
    Reply Block(const QStringList& words);

    World& _world;
    const QJsonObject _fixture;
};

} // namespace sandbox
