// The player's own profile: the level's progress and the statistics, the nickname, the flag and the avatar, and the
// pictures that players upload, which are kept for the run and served with the built-in avatars.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/account/PlayerRecords.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {

class ProfileAccount {
public:
    ProfileAccount(World& world, WebServer& web, PlayerRecords& players);

private:
    struct Progress {
        int64_t experience = 0;
        int64_t nextLevel = 1000;
        int64_t nicknamePrice = 0; // jewels
    };
    struct Picture {
        QByteArray jpeg;
        int64_t owner = 0;
    };

    Progress& Of(const Account& account);
    QJsonObject AccountData(Account& account, const QJsonObject& form);
    QJsonObject Statistics(Account& account, const QJsonObject& form);
    QJsonObject Upload(Account& account, const QJsonObject& form);
    void ChangeNickname(Link& link, const P_Edit_NickName_REQ& request);
    void ChangeAvatar(Link& link, const P_Edit_Avatar_REQ& request);
    Reply SetExperience(const QStringList& words);
    Reply SetNicknamePrice(const QStringList& words);
    Reply AddPlayer(const QStringList& words);
    Reply CheckPicture(const QStringList& words);

    World& _world;
    PlayerRecords& _players;
    std::map<int64_t, Progress> _progress; // by user number
    std::map<QString, Picture> _pictures;  // by stored name
    int _version = 0;
};

} // namespace sandbox
