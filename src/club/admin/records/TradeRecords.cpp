/*
 * Turns the web service's replies into typed rows and decides how kinds and amounts look.
 * ReadRecords stamps each row with the request behind it, and ReadDetails hands the search and
 * agent mark on to the movements. The other functions depend on their arguments alone, so the rows
 * can call them at each binding.
 */
#include "club/admin/records/TradeRecords.h"

#include "framework/text/MoneyText.h"

#include <QJsonArray>

namespace {

// A number that comes as a decimal text, or as a JSON number; 0 for anything else.
int64_t LongOf(const QJsonValue& value) {
    // The whole text must be an integer: " 1250 " reads as 1250, "12.5" as 0. A JSON number with a
    // fraction also gives 0.
    if (value.isString()) {
        bool isNumber = false;
        const qlonglong number = value.toString().trimmed().toLongLong(&isNumber);
        return isNumber ? number : 0;
    }
    return value.isDouble() ? value.toInteger() : 0;
}

constexpr auto kRed = "#FF6400";
constexpr auto kBlue = "#39A4FF";
constexpr auto kGreen = "#77FD3C";

constexpr TradeRecords::KindLook kAll{"tarderecord_filter_all", kRed};
constexpr TradeRecords::KindLook kSendOut{"common_sendout", kBlue};
constexpr TradeRecords::KindLook kClaimBack{"counter_btn_Claimback", kGreen};
constexpr TradeRecords::KindLook kRakeback{"tarderecord_filter_rakeback", kRed};

} // namespace

namespace TradeRecords {

std::vector<ClubTradeRecordInfo> ReadRecords(const QJsonObject& reply, const TradeRecordAsk& ask) {
    std::vector<ClubTradeRecordInfo> rows;
    for (const QJsonValue entry : reply["list"].toArray()) {
        const QJsonObject row = entry.toObject();
        // The stamp lets a row ask for its movements later with the same period and search, even
        // if the controls have changed since. The cast keeps a kind code outside the enumerators
        // as it is, so code that switches on the kind must expect one.
        rows.push_back({._number = static_cast<int32_t>(LongOf(row["no"])),
                        ._tradeType = static_cast<TradeType>(LongOf(row["c"])),
                        ._count = static_cast<int32_t>(LongOf(row["cnt"])),
                        ._total = LongOf(row["tot"]),
                        ._date = row["dt"].toString(),
                        ._nickname = row["nick"].toString(),
                        ._clubNumber = ask.clubNumber,
                        ._duration = ask.periodCode,
                        ._from = ask.from,
                        ._to = ask.to,
                        ._search = ask.search,
                        ._isAgent = ask.readsAgentMark && LongOf(row["t"]) == 1,
                        ._filterType = ask.filter});
    }
    return rows;
}

std::vector<ClubTradeRecordInfoDetail> ReadDetails(const QJsonObject& reply, const ClubTradeRecordInfo& parent) {
    std::vector<ClubTradeRecordInfoDetail> details;
    for (const QJsonValue entry : reply["list"].toArray()) {
        const QJsonObject row = entry.toObject();
        // Filled by position: the values must stay in the order in which ClubTradeRecordInfoDetail
        // declares its fields.
        details.push_back({static_cast<TradeType>(LongOf(row["c"])), row["txt"].toString(), LongOf(row["acc"]),
                           parent._search, parent._isAgent});
    }
    return details;
}

QString ValueText(int64_t hundredths) {
    const QString amount = GlobalFunction::DisplayClubChipText(hundredths);
    return hundredths >= 1 ? '+' + amount : amount;
}

QString ValueColor(TradeType kind, bool isAgent) {
    // Tested before the kind, so an agent's amount looks the same for all kinds.
    if (isAgent)
        return "text";
    // These are not the caption's colours: a send-out has a red amount here but a blue caption in
    // LookOf.
    switch (kind) {
    case TradeType::SendOut:
    case TradeType::Rakeback: return kRed;
    case TradeType::ClaimBack: return kBlue;
    case TradeType::All: break;
    }
    return {};
}

// The result points to a constant that lives as long as the program, so callers keep or drop it
// freely, but must test for null.
const KindLook* LookOf(TradeType kind) {
    switch (kind) {
    case TradeType::All: return &kAll;
    case TradeType::SendOut: return &kSendOut;
    case TradeType::ClaimBack: return &kClaimBack;
    case TradeType::Rakeback: return &kRakeback;
    }
    return nullptr;
}

int ExpandHeight(int32_t count, double detailHeight) {
    constexpr int kTall = 570;
    constexpr int32_t kShortCount = 4;
    constexpr double kMargin = 25;
    // With detail rows of 40, four movements give 4 * 40 + 25 = 185 and five give 570. The cast
    // drops a fraction: 146.5 becomes 146.
    return count > kShortCount ? kTall : static_cast<int>(detailHeight * count + kMargin);
}

TradeType FilterAt(int index) {
    // The order is that of the box, not of the enum: index 1 is Rakeback. An index outside the
    // box, such as -1 or 4, gives All.
    constexpr TradeType kBox[] = {TradeType::All, TradeType::Rakeback, TradeType::SendOut, TradeType::ClaimBack};
    return index >= 0 && index < std::ssize(kBox) ? kBox[index] : TradeType::All;
}

} // namespace TradeRecords
