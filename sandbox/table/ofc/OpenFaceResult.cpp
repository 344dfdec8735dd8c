// Scoring a finished hand, paying it, and writing its history.
#include "sandbox/table/ofc/OpenFaceGame.h"
#include "sandbox/table/session/LogText.h"

namespace sandbox {

using namespace std::chrono_literals;

namespace {

constexpr Duration resultTime = 8s;

// Narrows the points to the wire's field sizes. Settle calls it for both sides of a pair.
gcs_gmOF::P_Result ToWire(int seat, const ofc::Points& points) {
    return {uint8_t(seat), {points.rows.begin(), points.rows.end()}, int16_t(points.scoop), int16_t(points.Total())};
}

// The rows against each opponent, then the scoop bonus and the total.
QString ScoresText(int seat, const std::vector<gcs_gmOF::P_Match_Result>& matches) {
    // Each match holds both sides, so the seat filter picks out this player's side and skips pairs
    // in which the seat took no part. With two opponents the text has eight numbers: three rows
    // against the first, three against the second, the summed scoop bonus and the summed total.
    QStringList scores;
    int scoop = 0, total = 0;
    for (const gcs_gmOF::P_Match_Result& match : matches)
        for (const gcs_gmOF::P_Result& side : match.PointLineAry) {
            if (side._seatIdx != seat)
                continue;
            for (const int points : side.ResultPointOfLineAry)
                scores << QString::number(points);
            scoop += side._scoopBonusPoint;
            total += side._resultPoint;
        }
    return (scores << QString::number(scoop) << QString::number(total)).join(' ');
}

} // namespace

// Pairs settle in playing order, each as far as the loser's stack goes.
void OpenFaceGame::Settle() {
    gcs_gmOF::P_Result_INFO result;
    std::map<int, int64_t> change;
    for (auto first = _players.begin(); first != _players.end(); ++first)
        for (auto second = first + 1; second != _players.end(); ++second) {
            // Settling needs full boards, because Evaluate compares complete rows.
            const ofc::BoardValue a = ofc::Evaluate(first->board), b = ofc::Evaluate(second->board);
            const ofc::Points points = ofc::Score(a, b);
            // Each side is sent from its own point of view. Score(b, a) is the exact negation of
            // Score(a, b), so the two entries cancel out.
            result.pointResultList.push_back({{ToWire(first->seat, points), ToWire(second->seat, ofc::Score(b, a))}});
            // These points are not capped by the stacks, so they can be worth more than the chips
            // that change hands.
            _points[first->seat] += points.Total();
            _points[second->seat] -= points.Total();

            // seat.chips stays untouched until every pair is settled, so change has to be added
            // here. What a player won from an earlier pair can thus pay for a later one.
            const auto stack = [&](int seat) { return table.SeatAt(seat)->chips + change[seat]; };
            // A positive amount is capped by the second player's stack, a negative one by the
            // first's. At a big blind of 100, 6 points against a stack of 400 pay 400, and -3
            // points with a stack of 200 pay -200. Neither stack falls below zero, which keeps the
            // lower bound under the upper one for the next pair.
            const int64_t won =
                std::clamp(points.Total() * table.stake.bigBlind, -stack(first->seat), stack(second->seat));
            change[first->seat] += won;
            change[second->seat] -= won;
        }

    for (const Player& player : _players) {
        Seat& seat = *table.SeatAt(player.seat);
        seat.chips += change[player.seat];
        const ofc::BoardValue rows = ofc::Evaluate(player.board);
        const int fantasyCards =
            ofc::FantasyLandCards(rows, player.fantasyCards > 0, table.stake.variant == Variant::Progressive);
        // This overwrites the seat's entry even when no fantasy land was earned, so an old grant
        // does not carry over. The user number ties the entry to the person and not just to the
        // seat.
        nextFantasyLand[player.seat] = {seat.who.userNo, fantasyCards};
        // One entry per player, in the order of _players. Record pairs the two lists by index, so
        // no player may be skipped here.
        result.seatDataList.push_back({.seatIdx = int8_t(player.seat),
                                       .pcard = {{player.board.begin(), player.board.end()}},
                                       .isFoul = ofc::IsFoul(rows),
                                       .HandResultAry = {rows[0].hand, rows[1].hand, rows[2].hand},
                                       .userChip = seat.chips,
                                       .changeChip = change[player.seat],
                                       .isFantlandNextHand = fantasyCards > 0});
    }
    SetState(State::end);
    table.Broadcast(result);
    table.FinishHand(Record(result), resultTime, Table::ResultWait::Timed);
}

// Builds the lines that all readers share, then returns a function that completes a copy for one
// reader. Names and discards are kept out of the shared lines because they depend on who reads.
HandRecord OpenFaceGame::Record(const gcs_gmOF::P_Result_INFO& result) const {
    using Sub = _e_game_log_subcode;
    P_Hnd_Hst_Data record{.stage_no = table.HandNumber()};
    record.data_list.push_back(
        {_e_game_log_code::hnd_hst_ofc_title,
         table.stake.variant == Variant::Progressive ? Sub::game_limit_ofc_progressive : Sub::game_limit_ofc_normal,
         Sub::none, table.world.scheduler.WallTime().toString("yyyy-MM-dd HH:mm:ss"), Money(table.stake.bigBlind),
         QString::number(table.number)});

    std::vector<std::pair<Persona, Cards>> secrets; // of the lines after the title
    for (size_t i = 0; i < _players.size(); ++i) {
        const Player& player = _players[i];
        const auto& outcome = result.seatDataList[i];
        secrets.emplace_back(table.SeatAt(player.seat)->who, player.discards);
        // In str_5 the first digit tells whether this hand was played in fantasy land, the second
        // whether the next one will be: "1 0" is a player who drops out of it.
        record.data_list.push_back(
            {.logCode = _e_game_log_code::hnd_hst_ofc_summary,
             .subCode_1 = player.seat == _button ? Sub::seat_pos_btn : Sub::none,
             .subCode_2 = outcome.isFoul ? Sub::ofc_hand_foul : Sub::ofc_hand_not_foul,
             .str_2 = SignedMoney(outcome.changeChip),
             .str_3 = CardsText({player.board.begin(), player.board.end()}),
             .str_4 = ScoresText(player.seat, result.pointResultList),
             .str_5 = QString("%1 %2").arg(int{player.fantasyCards > 0}).arg(int{outcome.isFantlandNextHand})});
    }
    // Both captures are copies, so the function does not depend on _players, which the next hand
    // replaces.
    return [record, secrets](int64_t readerUserNo) {
        P_Hnd_Hst_Data copy = record;
        for (size_t i = 0; i < secrets.size(); ++i) {
            const auto& [who, discards] = secrets[i];
            copy.data_list[i + 1].str_1 = PlayerToken(who, readerUserNo);
            // Discards are added only to the line of the reader who made them. Other readers get
            // the board alone.
            if (who.userNo == readerUserNo)
                copy.data_list[i + 1].str_3 += ' ' + CardsText(discards);
        }
        return copy;
    };
}

} // namespace sandbox
