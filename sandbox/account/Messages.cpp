/*
 * Keeps one conversation for each pair of players and serves it to either of them over the web.
 * New messages, whether from a client, a switch, a transfer or an automatic reply, go through
 * Write, which numbers them, updates the receiver's unread count and can notify the receiver. Each
 * side has its own marks for what it has read and what it has cleared, so deleting hides messages
 * from one player and leaves the other's view alone. List, Read and the unread counts look at a
 * conversation through Visible, which applies the cleared mark.
 */
#include "sandbox/account/Messages.h"

#include "protocol/lobby/AccountMessages.h"

namespace sandbox {
namespace {

// How many messages one read gives at most.
constexpr int kMessagesAnswered = 30;
constexpr int kRefusedBlocked = 2;    // the player has blocked the partner
constexpr int kRefusedBlockedBy = 12; // the partner has blocked the player
constexpr int kNoSuchPlayer = -1;
// Measured by the sandbox's scheduler, so it passes only as the clock is advanced.
constexpr Duration kReplyDelay{2000};

// The field must be a JSON string. A missing field, a JSON number or unreadable text gives 0.
int64_t Number(const QJsonObject& form, const char* field) {
    return form[field].toString().toLongLong();
}

QString TimeText(const QDateTime& time) {
    return time.toUTC().toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

Messages::Messages(World& world, WebServer& web, Profiles& profiles) : _world(world), _profiles(profiles) {
    web.OnForm("msg", 1011, std::bind_front(&Messages::List, this));
    web.OnForm("msg", 12, std::bind_front(&Messages::DeleteMany, this));
    web.OnForm("msg", 13, std::bind_front(&Messages::Read, this));
    web.OnForm("msg", 14, std::bind_front(&Messages::Send, this));
    web.OnForm("msg", 15, std::bind_front(&Messages::Delete, this));

    world.switches.Add("message FROM TEXT...", std::bind_front(&Messages::WriteSwitch, this));
    world.switches.Add("messages FROM COUNT", std::bind_front(&Messages::WriteMany, this));
    world.switches.Add("message-reply FROM [TEXT...]", std::bind_front(&Messages::SetReply, this));
    world.switches.Add("message-block FROM on|off", std::bind_front(&Messages::SetBlock, this));
    world.switches.Add("conversations COUNT", std::bind_front(&Messages::MakeConversations, this));
}

// Adds the chat entry for a transfer that has taken place. The receiver's unread count rises, but
// no new-chat message is sent, as the last argument is false.
void Messages::AddTransfer(int64_t from, int64_t to, int64_t gold, const QString& text) {
    Write(from, to, {.from = from, .type = 1, .chat = text, .time = _world.scheduler.WallTime(), .gold = gold}, false);
}

// --- State

const Persona* Messages::Who(int64_t userNo) const {
    // Profiles come first and the players of the tables second, so that opponents without a
    // profile can also be partners. Null means that neither knows the number.
    if (const Persona* found = _profiles.Find(userNo))
        return found;
    const std::vector<Persona>& cast = _world.tables.personas;
    const auto opponent = std::ranges::find(cast, userNo, &Persona::userNo);
    return opponent == cast.end() ? nullptr : &*opponent;
}

// The smaller number goes first in the key, so (7, 3) and (3, 7) reach the same conversation. One
// that does not exist yet is created, even if the caller only wants to read; List leaves out those
// that are still empty.
Messages::Conversation& Messages::Between(int64_t one, int64_t other) {
    Conversation& conversation = _conversations[std::minmax(one, other)];
    // 0 marks a conversation that was just created; it gets its number once and keeps it.
    if (conversation.chatNo == 0)
        conversation.chatNo = _nextChatNo++;
    return conversation;
}

// Unlike Between, this creates nothing. The member must be one of the two players, so the number
// of someone else's conversation gives null.
Messages::Conversation* Messages::Find(int32_t chatNo, int64_t member) {
    for (auto& [pair, conversation] : _conversations)
        if (conversation.chatNo == chatNo && (pair.first == member || pair.second == member))
            return &conversation;
    return nullptr;
}

// The pointers lead into the conversation, so use them before a message is added to it.
std::vector<const Messages::Message*> Messages::Visible(const Conversation& conversation, int64_t viewer) const {
    const auto side = conversation.sides.find(viewer);
    // Messages are numbered from 1, so a viewer without a mark sees them all. With a mark of 5
    // among 8 messages, 6, 7 and 8 are left.
    const int32_t cleared = side == conversation.sides.end() ? 0 : side->second.clearedTo;
    std::vector<const Message*> shown;
    for (const Message& message : conversation.messages)
        if (message.seq > cleared)
            shown.push_back(&message);
    return shown;
}

// Counts the partner's messages that lie above both marks. After reading up to 3, two more from
// the partner count as 2; once the viewer answers, Write moves the mark past them and the result
// is 0.
int Messages::Unread(const Conversation& conversation, int64_t viewer) const {
    const auto side = conversation.sides.find(viewer);
    const int32_t read = side == conversation.sides.end() ? 0 : side->second.readTo;
    return int(std::ranges::count_if(Visible(conversation, viewer), [&](const Message* message) {
        return message->seq > read && message->from != viewer;
    }));
}

void Messages::Write(int64_t from, int64_t to, Message message, bool tell) {
    Conversation& conversation = Between(from, to);
    // Deleting only moves a mark and never removes a message, so the last number plus one has not
    // been used before.
    message.seq = conversation.messages.empty() ? 1 : conversation.messages.back().seq + 1;
    // Set here for every message, so callers may leave the sender out.
    message.from = from;
    conversation.messages.push_back(message);
    // Whoever writes counts as having read all that came before.
    conversation.sides[from].readTo = message.seq;
    // Conversations are sorted by this counter and not by message times, which the switches set in
    // the past.
    conversation.lastOrder = ++_order;
    // Before Tell, so that the count is already right when the client hears of the message.
    SyncUnreadCount(to);
    if (tell)
        Tell(from, to);
    // The reply text is copied when the reply is scheduled, so a later `message-reply` does not
    // change one that is already waiting. The time of the reply is taken when it is written, two
    // seconds on.
    if (const auto reply = _replies.find(to); reply != _replies.end() && from != to)
        _pendingReplies.push_back(_world.scheduler.After(kReplyDelay, [this, from, to, text = reply->second] {
            Write(to, from, {.chat = text, .time = _world.scheduler.WallTime()});
        }));
}

// Does nothing when the receiver has no account, as may be so for an opponent of the tables, or is
// not connected.
void Messages::Tell(int64_t from, int64_t to) {
    const Account* receiver = _world.accounts.ByUserNo(to);
    if (Link* link = receiver ? _world.LinkOf(*receiver) : nullptr)
        link->Send(P_Messenger_New_Chat_INFO{.from_usn = from, .to_usn = to});
}

// The lobby's count of unread messages is the sum over the player's conversations.
void Messages::SyncUnreadCount(int64_t userNo) {
    // A player without an account has no count to keep. For the others it is summed afresh, so
    // calling this more often than needed does no harm.
    Account* account = _world.accounts.ByUserNo(userNo);
    if (!account)
        return;
    int unread = 0;
    for (const auto& [pair, conversation] : _conversations)
        if (pair.first == userNo || pair.second == userNo)
            unread += Unread(conversation, userNo);
    account->chats = unread;
}

// The same message differs by viewer: `my` is 1 for its writer and 0 for the partner. Gold goes
// out as text, as the user numbers do.
QJsonObject Messages::MessageRow(const Message& message, int64_t viewer) const {
    return {{"seq", message.seq},   {"my", message.from == viewer ? 1 : 0}, {"t", message.type},
            {"chat", message.chat}, {"dt", TimeText(message.time)},         {"i", QString::number(message.gold)}};
}

// --- Web operations

QJsonObject Messages::List(Account& viewer, const QJsonObject& form) {
    // Holds pointers into the map, which does not change while the list is made. Conversations
    // with nothing visible must be left out, because the last visible message is taken below
    // without a check.
    std::vector<std::pair<const std::pair<int64_t, int64_t>*, const Conversation*>> listed;
    for (const auto& [pair, conversation] : _conversations)
        if ((pair.first == viewer.userNo || pair.second == viewer.userNo) &&
            !Visible(conversation, viewer.userNo).empty())
            listed.emplace_back(&pair, &conversation);
    std::ranges::sort(listed, std::greater{}, [](const auto& entry) { return entry.second->lastOrder; });

    // Missing or unreadable fields become 0 and are raised to 1; a page past the end gives an
    // empty list.
    const int rows = std::max(1, form["page_rows"].toString().toInt());
    const int page = std::max(1, form["page"].toString().toInt());
    QJsonArray list;
    for (int index = (page - 1) * rows; index < std::min<int>(page * rows, int(listed.size())); ++index) {
        const auto& [pair, conversation] = listed[index];
        const int64_t partner = pair->first == viewer.userNo ? pair->second : pair->first;
        const Persona* who = Who(partner);
        const Message& last = *Visible(*conversation, viewer.userNo).back();
        // A partner whom Who() does not know is shown by number and without a picture.
        list.append(QJsonObject{{"num", conversation->chatNo},
                                {"uno", QString::number(partner)},
                                {"new", Unread(*conversation, viewer.userNo)},
                                {"n", who ? who->nickname : QString::number(partner)},
                                {"chat", last.chat},
                                {"dt", TimeText(last.time)},
                                {"i", who ? who->avatar : QString()},
                                {"r", int(_profiles.RelationOf(viewer.userNo, partner))},
                                {"st", 0}});
    }
    return {{"list", list}};
}

QJsonObject Messages::Read(Account& viewer, const QJsonObject& form) {
    const int64_t partner = Number(form, "uno");
    const Persona* who = Who(partner);
    // Refused before Between is called, so an unknown number does not create a conversation.
    if (!who)
        return {{"result", kNoSuchPlayer}};
    Conversation& conversation = Between(viewer.userNo, partner);
    const std::vector<const Message*> visible = Visible(conversation, viewer.userNo);
    const int32_t seq = form["seq"].toString().toInt();
    const bool older = form["up"].toString() == "1";

    std::vector<const Message*> chosen;
    // Of 100 messages, the first read (seq 0) gives 71 to 100. Asking with up=1 and seq=71 then
    // leaves 1 to 70, cut to 41 to 70, and asking with seq=100 gives what has come since.
    for (const Message* message : visible)
        if (older ? message->seq < seq : message->seq > seq)
            chosen.push_back(message);
    // The first read and a read of older messages give the newest of those asked, a read of newer ones all of them.
    if ((seq == 0 || older) && chosen.size() > size_t(kMessagesAnswered))
        chosen.erase(chosen.begin(), chosen.end() - kMessagesAnswered);
    QJsonArray list;
    for (const Message* message : chosen)
        list.append(MessageRow(*message, viewer.userNo));
    // The whole conversation counts as read, including messages that this answer leaves out and
    // even when older ones were asked for. The check is needed because a new conversation has no
    // last message.
    if (!conversation.messages.empty())
        conversation.sides[viewer.userNo].readTo = conversation.messages.back().seq;
    SyncUnreadCount(viewer.userNo);
    return {{"nick", who->nickname},
            {"img", who->avatar},
            {"uid", QString::number(partner)},
            {"relation", int(_profiles.RelationOf(viewer.userNo, partner))},
            {"list", list}};
}

// The partner must exist and be someone else, and neither may have blocked the other. The two
// codes tell the client which side did the blocking; if both did, the viewer's own block is
// reported.
QJsonObject Messages::Send(Account& viewer, const QJsonObject& form) {
    const int64_t partner = Number(form, "uno");
    if (!Who(partner) || partner == viewer.userNo)
        return {{"result", kNoSuchPlayer}};
    if (_profiles.RelationOf(viewer.userNo, partner) == Profiles::Blocked)
        return {{"result", kRefusedBlocked}};
    if (_profiles.RelationOf(partner, viewer.userNo) == Profiles::Blocked)
        return {{"result", kRefusedBlockedBy}};
    // The answer does not contain the new message; a client gets it with its number by reading the
    // messages after the last one it has.
    Write(viewer.userNo, partner, {.chat = form["chat"].toString(), .time = _world.scheduler.WallTime()});
    return {};
}

QJsonObject Messages::Delete(Account& viewer, const QJsonObject& form) {
    Conversation& conversation = Between(viewer.userNo, Number(form, "uno"));
    // With 8 messages the mark becomes 8 and the conversation leaves the viewer's list. A ninth
    // message brings it back, showing that one alone. The partner still sees all nine.
    if (!conversation.messages.empty())
        conversation.sides[viewer.userNo].clearedTo = conversation.messages.back().seq;
    SyncUnreadCount(viewer.userNo);
    return {};
}

// "15,27," names conversations 15 and 27.
QJsonObject Messages::DeleteMany(Account& viewer, const QJsonObject& form) {
    // Numbers that Find does not accept for this viewer are passed over, and the rest are still
    // cleared.
    for (const QString& number : form["numstr"].toString().split(',', Qt::SkipEmptyParts))
        if (Conversation* conversation = Find(number.toInt(), viewer.userNo);
            conversation && !conversation->messages.empty())
            conversation->sides[viewer.userNo].clearedTo = conversation->messages.back().seq;
    // Cleared messages no longer count as unread, so one sum after the loop covers all the
    // conversations named.
    SyncUnreadCount(viewer.userNo);
    return {};
}

// --- Switches

Reply Messages::WriteSwitch(const QStringList& words) {
    const Account* from = _world.accounts.ForSwitch(words[0]);
    const Account* to = _world.accounts.ForSwitch({});
    if (!from || !to || from == to)
        return Failure("no such account, or it is the one who would read");
    // Goes straight to Write and not through Send, so a block between the two does not stop it.
    // The words of the text are joined by single spaces.
    Write(from->userNo, to->userNo, {.chat = words.mid(1).join(' '), .time = _world.scheduler.WallTime()});
    return {};
}

// Numbered messages, a minute apart and ending now, with one notice at the end.
Reply Messages::WriteMany(const QStringList& words) {
    const Account* from = _world.accounts.ForSwitch(words[0]);
    const Account* to = _world.accounts.ForSwitch({});
    const std::optional<int> count = ToCount(words[1]);
    if (!from || !to || from == to || !count)
        return Failure("no such account or count");
    const QDateTime now = _world.scheduler.WallTime();
    // For a COUNT of 3 the times lie 120, 60 and 0 seconds back. Only the last message is
    // announced, so a connected client gets one new-chat message for the batch.
    for (int index = 1; index <= *count; ++index)
        Write(from->userNo, to->userNo,
              {.chat = QString("Message %1").arg(index), .time = now.addSecs(60 * (index - *count))}, index == *count);
    return {};
}

Reply Messages::SetReply(const QStringList& words) {
    const Account* from = _world.accounts.ForSwitch(words[0]);
    if (!from)
        return Failure("no such account");
    // Without a text the player stops replying; replies that are already scheduled still come.
    if (words.size() < 2)
        _replies.erase(from->userNo);
    else
        _replies[from->userNo] = words.mid(1).join(' ');
    return {};
}

Reply Messages::SetBlock(const QStringList& words) {
    const Account* from = _world.accounts.ForSwitch(words[0]);
    const Account* to = _world.accounts.ForSwitch({});
    if (!from || !to || (words[1] != "on" && words[1] != "off"))
        return Failure("no such account, or neither on nor off");
    // The block is set from FROM's side, so the player's next message to FROM is refused with
    // kRefusedBlockedBy. "off" sets the relation to None, whatever it was before.
    _profiles.SetRelation(from->userNo, to->userNo, words[1] == "on" ? Profiles::Blocked : Profiles::None);
    return {};
}

// Opponents of the tables write one message each to the player, the first of them last.
Reply Messages::MakeConversations(const QStringList& words) {
    const Account* to = _world.accounts.ForSwitch({});
    const std::optional<int> count = ToCount(words[0]);
    const std::vector<Persona>& cast = _world.tables.personas;
    // Each opponent writes one message, so there can be no more conversations than there are
    // players in the cast.
    if (!to || !count || *count > int(cast.size()))
        return Failure(QString("a COUNT of at most %1 players").arg(cast.size()));
    const QDateTime now = _world.scheduler.WallTime();
    // Counts down so that the first opponent writes last and heads the list. For a COUNT of 3, the
    // third player's message is 48 hours old, the second's 24 hours, and the first's is from now
    // and the only one announced.
    for (int index = *count - 1; index >= 0; --index)
        Write(cast[index].userNo, to->userNo,
              {.chat = QString("Hello from %1").arg(cast[index].nickname), .time = now.addSecs(-3600 * 24 * index)},
              index == 0);
    return {};
}

} // namespace sandbox
