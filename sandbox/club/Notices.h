// A club's notice board on the club's web service (list, read, delete) and the hosts' notices written over the login
// server. The notices themselves are the clubs' state, so that system notices from the other club answers show too.
#pragma once

#include "sandbox/club/ClubState.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {

class ClubNoticeBoard {
public:
    // `inboxNotices` reads a notice asked for by its number alone, as the inbox's rows of club notices do.
    ClubNoticeBoard(World& world, WebServer& web, ClubState& state, WebServer::FormHandler inboxNotices = {});

private:
    QJsonObject List(Account& account, const QJsonObject& form);
    QJsonObject Read(Account& account, const QJsonObject& form);
    QJsonObject Delete(Account& account, const QJsonObject& form);
    void Write(Link& link, const P_Club_Admin_Notifi_REQ& request);
    Reply AddNotices(const QStringList& words);

    World& _world;
    ClubState& _state;
    WebServer::FormHandler _inboxNotices;
};

} // namespace sandbox
