// What a logged-in player asks about the account: balances, settings, the linked e-mail address and unread counts.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {

class AccountServices {
public:
    AccountServices(World& world, WebServer& web);

private:
    void AddEmailRequests();
    void CheckAddress(Link& link, const P_Email_Validation_Before_REQ& request);
    void ResetPassword(Link& link, const P_Email_PW_Reset_REQ& request);
    Reply SetBalance(const QStringList& words);
    Reply SetInbox(const QStringList& words);
    Reply SetNickname(const QStringList& words);

    World& _world;
};

} // namespace sandbox
