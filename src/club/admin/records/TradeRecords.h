#pragma once

// The club's chip movements as the club web service lists them: one row for each send-out, claim-back or rakeback
// payment (or, under a nickname search, one row for each member found), and the single movements that a row sums up.
// Amounts are 64-bit hundredths of a club chip.

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <vector>

enum class TradeType : int32_t { All = 0, SendOut = 10404, ClaimBack = 10406, Rakeback = 10410 };

struct ClubTradeRecordInfo {
    int32_t _number = 0;
    TradeType _tradeType = TradeType::All;
    int32_t _count = 0;
    int64_t _total = 0;
    QString _date; // UTC
    QString _nickname;
    int32_t _clubNumber = 0;
    int32_t _duration = 0; // the period code sent
    QString _from, _to;
    QString _search;
    bool _isAgent = false;
    TradeType _filterType = TradeType::All;
};

struct ClubTradeRecordInfoDetail {
    TradeType _tradeType = TradeType::All;
    QString _dateOrNickname; // a member's nickname, or under a search the UTC date of the movement
    int64_t _total = 0;
    QString _search;
    bool _isAgent = false;
};

// What a list request asked: every row it brings is stamped with it.
struct TradeRecordAsk {
    int32_t clubNumber = 0;
    int32_t periodCode = 0;
    QString from, to;
    QString search;
    TradeType filter = TradeType::All;
    bool readsAgentMark = false; // the rakeback records mark the rows about agents
};

namespace TradeRecords {

inline constexpr int kPageRows = 40;

// The rows of a reply's "list"; none without one. A "no" or "tot" that is no number reads as 0.
std::vector<ClubTradeRecordInfo> ReadRecords(const QJsonObject& reply, const TradeRecordAsk& ask);
std::vector<ClubTradeRecordInfoDetail> ReadDetails(const QJsonObject& reply, const ClubTradeRecordInfo& parent);

// "+1.5" for an amount of at least a hundredth, else the amount as it is.
QString ValueText(int64_t hundredths);
// The colour of an amount: white about an agent, else by kind; empty for the template's own.
QString ValueColor(TradeType kind, bool isAgent);
struct KindLook {
    const char* term;
    const char* color;
};
// The caption of a kind; none for a kind that is not one of the four.
const KindLook* LookOf(TradeType kind);
// How far a record opens: to a fixed height, in which nine movements show, for more than four of them, else to its
// movements and a margin. Whole units.
int ExpandHeight(int32_t count, double detailHeight);
// The filter of the kind box's rows: all, rakeback, send-out, claim-back.
TradeType FilterAt(int index);

} // namespace TradeRecords
