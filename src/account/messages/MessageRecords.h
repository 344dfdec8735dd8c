#pragma once

// What the message screens hold of a conversation and of its messages, as the user endpoint sends them.

#include "boot/WebApi.h"

#include <optional>

// A number sent as decimal text, such as a user number or an amount: 0 when the text is no 64-bit number.
int64_t ReadDecimal(const QString& text);

// One row of the list of conversations.
struct ConversationInfo {
    int32_t chatNo = 0;
    int64_t userNo = 0;
    int32_t newCount = 0;
    QString lastChat;
    QString lastRecvTime; // UTC
    QString imagePic;
    QString userNick;
    int32_t relation = 0;
    int32_t label = 1;

    static ConversationInfo Read(const JsonReader& row);
};

// One message of a conversation.
struct ChatMessage {
    enum Kind { Text = 0, Transfer = 1 };
    // The sequence number of a notice that the client adds itself, which the server never saw.
    static constexpr int32_t kNoticeSeq = -1;

    int32_t seq = 0;
    int32_t my = 0; // 1: the player's own
    int32_t type = Text;
    QString chat;
    QString time;     // UTC
    int64_t gold = 0; // hundredths, for a transfer

    bool IsNotice() const { return seq == kNoticeSeq; }
    static ChatMessage Read(const JsonReader& row);
};
