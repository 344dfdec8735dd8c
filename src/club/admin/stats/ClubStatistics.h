#pragma once

// What the club's web API says of the games of a period: totals, the games page by page, and one game's players.
// Every amount is in hundredths of a club chip and read in 64 bits; tournament chips are whole.

#include "boot/WebApi.h"
#include "protocol/WireEnums.h"

#include <QString>
#include <optional>
#include <vector>

// The four totals of a period.
struct ClubDataTotals {
    int64_t games = 0;
    int64_t rakeAndFees = 0;
    int64_t hands = 0;
    int64_t insurance = 0;
};

// One game of the period's list.
struct ClubDataInfo {
    _e_si_no siNumber{};
    int32_t number = 0;
    int32_t tableNumber = 0;
    QString date; // UTC
    QString gameName;
    QString rakeFee; // worded by the server
    int64_t buyin = 0;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t totalRakeFee = 0;
};

// One game's detail.
struct ClubDataDetail {
    QString gameName;
    QString date; // UTC
    int64_t buyin = 0;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t totalRakeFee = 0;
    QString rakeFee; // worded by the server
    QString cap;
    int64_t players = 0;
    int64_t startingChips = 0;
    QString duration; // worded by the server
    int64_t insurance = 0;
};

// One player of a game: hands at a ring game, the finishing place at a tournament.
struct ClubDataDetailInfo {
    _e_si_no siNumber{};
    QString nickname;
    int64_t handOrRanking = 0;
    int64_t value = 0;
};

namespace ClubStatisticsReply {

// Nothing unless the reply succeeded and holds every key with its type.
std::optional<ClubDataTotals> Totals(const WebAnswer& answer);
std::optional<std::vector<ClubDataInfo>> Games(const WebAnswer& answer);
std::optional<ClubDataDetail> Detail(const WebAnswer& answer);
std::optional<std::vector<ClubDataDetailInfo>> Players(const WebAnswer& answer, _e_si_no kind);

} // namespace ClubStatisticsReply

inline bool IsTournamentKind(_e_si_no kind) {
    return kind == _e_si_no::HO_TOURNEY || kind == _e_si_no::OM_TOURNEY;
}

// A tournament played at table 0 is a multi-table one; any other table is a sit-and-go's.
inline _e_tour_type TournamentTypeOf(int32_t tableNumber) {
    return tableNumber == 0 ? _e_tour_type::mtt_game : _e_tour_type::sng_game;
}
