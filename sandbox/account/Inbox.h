// The inbox of each account: notices, kept on the web, and gifts, kept by the login server. The counts that the
// login server tells the client follow them: uncollected gifts and unread notices.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/web/WebServer.h"

#include <map>

namespace sandbox {

class Inbox {
public:
    Inbox(World& world, WebServer& web);

    // A notice in full. A club's notice in the inbox is read through the club's service by its number alone.
    QJsonObject ReadNotice(Account& account, const QJsonObject& form);

private:
    struct Notice {
        int32_t number = 0;
        QString sender; // empty for the house
        QString title;
        QString body;
        // The house's own words in the other languages, by the account's language: title, then body.
        std::map<int, std::pair<QString, QString>> translations;
        int32_t kind = 0; // a numbered event, whose texts the client makes from s1 to s3
        QStringList texts;
        QDateTime time;
        bool isRead = false;
    };
    static std::pair<QString, QString> TextsFor(const Notice& notice, const Account& account);
    struct Gift {
        _s_inbox_gitf_info info;
        QDateTime expiry; // invalid: never
    };
    struct Box {
        std::vector<Notice> notices;
        std::vector<Gift> gifts;
    };

    Box& Of(const Account& account) { return _boxes[account.userNo]; }
    void Welcome(Account& account);
    void SyncCounts(Account& account);
    void Tell(Account& account);

    QJsonObject ListNotices(Account& account, const QJsonObject& form);
    QJsonObject DeleteNotices(Account& account, const QJsonObject& form);
    void ListGifts(Link& link, const P_InBox_List_REQ& request);
    void Collect(Link& link, const P_InBox_Gift_Collect_REQ& request);

    Reply Empty(const QStringList& words);
    Reply AddNotices(const QStringList& words);
    Reply AddGifts(const QStringList& words);
    Reply AddGift(const QStringList& words);
    Reply AddMerchandise(const QStringList& words);
    // Numbered after the others unless a number is given.
    Reply Give(Account& account, const QStringList& words, int32_t number = 0);

    World& _world;
    std::map<int64_t, Box> _boxes;
    int32_t _nextNumber = 1;
};

} // namespace sandbox
