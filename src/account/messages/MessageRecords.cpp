#include "account/messages/MessageRecords.h"

int64_t ReadDecimal(const QString& text) {
    bool isNumber = false;
    const int64_t number = text.toLongLong(&isNumber);
    return isNumber ? number : 0;
}

ConversationInfo ConversationInfo::Read(const JsonReader& row) {
    return {.chatNo = row.Int("num"),
            .userNo = ReadDecimal(row.Text("uno")),
            .newCount = row.Int("new"),
            .lastChat = row.Text("chat"),
            .lastRecvTime = row.Text("dt"),
            .imagePic = row.Text("i"),
            .userNick = row.Text("n"),
            .relation = row.Int("r"),
            .label = row.Int("st")};
}

ChatMessage ChatMessage::Read(const JsonReader& row) {
    return {.seq = row.Int("seq"),
            .my = row.Int("my"),
            .type = row.Int("t"),
            .chat = row.Text("chat"),
            .time = row.Text("dt"),
            .gold = ReadDecimal(row.Text("i"))};
}
