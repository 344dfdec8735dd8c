// Live events: the schedule that tells the lobby what runs, the event groups, each group's events and their pages
// (web event operations 3 and 4), and the satellites that a tag subscription lists.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class TournamentLobby;
class WebServer;

class LiveEvents {
public:
    LiveEvents(World& world, WebServer& web, Feeds& feeds, TournamentLobby& lobby);

private:
    P_Live_Event_RES Schedule() const;
    Reply SetRakeRace(const QStringList& words);
    void SendGroups(Link& link, const P_Live_Event_Info_REQ& request);
    void StartTags(Link& link, const P_MTT_Tour_Tag_Start_REQ& request);
    QString Period(const QJsonObject& event, int language) const;
    QJsonObject Events(const QJsonObject& form) const;
    QJsonObject Page(const QJsonObject& form) const;
    const QJsonObject* EventNumbered(int number) const;

    World& _world;
    Feeds& _feeds;
    TournamentLobby& _lobby;
    QJsonObject _fixture;
    int64_t _startSeconds = 0;
};

} // namespace sandbox
