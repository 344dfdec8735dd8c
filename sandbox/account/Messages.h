// One-to-one messages between players, kept for each pair of players. Either side may delete the conversation for
// itself. A player need not be logged in to be written to: a switch makes another account write, as if its owner sat
// at another device, and may give it a reply to send back a moment after each message it gets.
#pragma once

#include "sandbox/web/Profiles.h"

namespace sandbox {

class Messages {
public:
    Messages(World& world, WebServer& web, Profiles& profiles);

    // A gold transfer, in hundredths, shows in the conversation of the two players as a message of its own.
    void AddTransfer(int64_t from, int64_t to, int64_t gold, const QString& text);

private:
    struct Message {
        int32_t seq = 0;
        int64_t from = 0;
        int type = 0; // 1 for a gold transfer
        QString chat;
        QDateTime time;
        int64_t gold = 0;
    };
    struct Side {
        int32_t clearedTo = 0; // messages up to this number are deleted for this side
        int32_t readTo = 0;
    };
    struct Conversation {
        int32_t chatNo = 0;
        std::vector<Message> messages;
        std::map<int64_t, Side> sides; // by user number
        int64_t lastOrder = 0;
    };

    const Persona* Who(int64_t userNo) const;
    Conversation& Between(int64_t one, int64_t other);
    Conversation* Find(int32_t chatNo, int64_t member);
    std::vector<const Message*> Visible(const Conversation& conversation, int64_t viewer) const;
    int Unread(const Conversation& conversation, int64_t viewer) const;
    // Appends and tells the receiver's client, if it is logged in.
    void Write(int64_t from, int64_t to, Message message, bool tell = true);
    void Tell(int64_t from, int64_t to);
    void SyncUnreadCount(int64_t userNo);
    QJsonObject MessageRow(const Message& message, int64_t viewer) const;

    QJsonObject List(Account& viewer, const QJsonObject& form);
    QJsonObject Read(Account& viewer, const QJsonObject& form);
    QJsonObject Send(Account& viewer, const QJsonObject& form);
    QJsonObject Delete(Account& viewer, const QJsonObject& form);
    QJsonObject DeleteMany(Account& viewer, const QJsonObject& form);

    Reply WriteSwitch(const QStringList& words);
    Reply WriteMany(const QStringList& words);
    Reply SetReply(const QStringList& words);
    Reply SetBlock(const QStringList& words);
    Reply MakeConversations(const QStringList& words);

    World& _world;
    Profiles& _profiles;
    std::map<std::pair<int64_t, int64_t>, Conversation> _conversations; // by the smaller user number first
    std::map<int64_t, QString> _replies;                                // what an account answers to every message
    std::vector<Timer> _pendingReplies;
    int32_t _nextChatNo = 15;
    int64_t _order = 0;
};

} // namespace sandbox
