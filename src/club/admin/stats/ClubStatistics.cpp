/*
 * Turns the club web API's JSON answers into the structures the statistics popups show. Each
 * reader turns away an unsuccessful answer first, then reads all its keys and asks the JsonReader
 * at the end whether the reading held up. The caller thus gets a complete result or nothing, never
 * a half-filled one, and can treat a refused and a misshapen answer alike.
 */
#include "club/admin/stats/ClubStatistics.h"

namespace ClubStatisticsReply {

std::optional<ClubDataTotals> Totals(const WebAnswer& answer) {
    if (!answer.Succeeded())
        return std::nullopt;
    const JsonReader reader = answer.Reader();
    // The values are placed by position, so the keys must follow the order of the struct's fields:
    // games, rake and fees, hands, insurance.
    const ClubDataTotals totals{reader.Long("g"), reader.Long("r"), reader.Long("h"), reader.Long("i")};
    return reader.IsUsable() ? std::optional(totals) : std::nullopt;
}

std::optional<std::vector<ClubDataInfo>> Games(const WebAnswer& answer) {
    if (!answer.Succeeded())
        return std::nullopt;
    const JsonReader reader = answer.Reader();
    std::vector<ClubDataInfo> games;
    for (const JsonReader& entry : reader.List()) {
        ClubDataInfo& game = games.emplace_back();
        const int32_t kind = entry.Int("si_no");
        // A kind outside 16 bits becomes none instead of being cut down to another kind: 70000
        // would turn into 4464.
        game.siNumber = std::in_range<uint16_t>(kind) ? static_cast<_e_si_no>(kind) : _e_si_no::none;
        game.number = entry.Int("num");
        game.tableNumber = entry.Int("table");
        game.date = entry.Text("dt");
        game.gameName = entry.Text("str");
        game.rakeFee = entry.Text("per");
        game.buyin = entry.Long("b");
        game.smallBlind = entry.Long("sb");
        game.bigBlind = entry.Long("bb");
        game.totalRakeFee = entry.Long("r");
    }
    // An empty list is a valid answer and gives an empty vector; nullopt is kept for a failure.
    return reader.IsUsable() ? std::optional(std::move(games)) : std::nullopt;
}

std::optional<ClubDataDetail> Detail(const WebAnswer& answer) {
    if (!answer.Succeeded())
        return std::nullopt;
    const JsonReader reader = answer.Reader();
    ClubDataDetail detail;
    detail.gameName = reader.Text("str");
    detail.date = reader.Text("dt");
    detail.buyin = reader.Long("b");
    detail.smallBlind = reader.Long("sb");
    detail.bigBlind = reader.Long("bb");
    detail.totalRakeFee = reader.Long("r");
    detail.rakeFee = reader.Text("per");
    detail.cap = reader.Text("cap");
    detail.players = reader.Long("p");
    detail.startingChips = reader.Long("s");
    detail.duration = reader.Text("d");
    detail.insurance = reader.Long("i");
    return reader.IsUsable() ? std::optional(detail) : std::nullopt;
}

std::optional<std::vector<ClubDataDetailInfo>> Players(const WebAnswer& answer, _e_si_no kind) {
    if (!answer.Succeeded())
        return std::nullopt;
    const JsonReader reader = answer.Reader();
    std::vector<ClubDataDetailInfo> players;
    // The entries do not name the game's kind, so each player is given the caller's.
    for (const JsonReader& entry : reader.List())
        players.push_back({kind, entry.Text("nick"), entry.Long("h"), entry.Long("v")});
    return reader.IsUsable() ? std::optional(std::move(players)) : std::nullopt;
}

} // namespace ClubStatisticsReply
