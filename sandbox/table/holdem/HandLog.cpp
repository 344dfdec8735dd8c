/*
 * Records one hand of hold'em or Omaha as coded rows, then renders them for one reader at a time.
 * The constructor fixes each seat's position and hole cards and writes the opening rows; actions,
 * streets and insurance add rows during play, and Settled appends the results. Stored rows hold
 * neither names nor hole cards: For fills those in on copies, so one log serves many readers and
 * each gets their own view.
 */
#include "sandbox/table/holdem/HandLog.h"

#include "sandbox/table/session/LogText.h"

namespace sandbox {

using enum _e_game_log_code;
using Sub = _e_game_log_subcode;

namespace {

// A record must fit one message, so an endless raising war loses its later actions.
constexpr size_t mostLines = 90;

// From the button's left.
std::vector<Sub> Positions(size_t players) {
    using enum Sub;
    // With two players there is no separate small blind entry: the big blind sits left of the
    // button, and the button comes last.
    if (players == 2)
        return {seat_pos_bb, seat_pos_btn};
    std::vector positions = {seat_pos_sb, seat_pos_bb,   seat_pos_utg, seat_pos_utg_1, seat_pos_utg_2,
                             seat_pos_mp, seat_pos_mp_1, seat_pos_co,  seat_pos_btn};
    // Positions are dropped in this order until the count fits. Six players lose utg_2, mp_1 and
    // utg_1, which leaves sb, bb, utg, mp, co and btn; three keep just the blinds and the button.
    // The result matches the player count from two to nine.
    for (const Sub spare : {seat_pos_utg_2, seat_pos_mp_1, seat_pos_utg_1, seat_pos_mp, seat_pos_co, seat_pos_utg})
        if (positions.size() > players)
            std::erase(positions, spare);
    return positions;
}

Sub ClassCode(_e_pkhand kind) {
    switch (kind) {
    case CX_PKHAND_ROYALFLUSH: return Sub::hand_royal_flush;
    case CX_PKHAND_STRAIGHTFLUSH: return Sub::hand_straight_flush;
    case CX_PKHAND_FOURCARD: return Sub::hand_four_card;
    case CX_PKHAND_FULLHOUSE: return Sub::hand_full_house;
    case CX_PKHAND_FLUSH: return Sub::hand_flush;
    case CX_PKHAND_STRAIGHT: return Sub::hand_straight;
    case CX_PKHAND_THREECARD: return Sub::hand_three_card;
    case CX_PKHAND_TWOPAIR: return Sub::hand_two_pair;
    case CX_PKHAND_ONEPAIR: return Sub::hand_one_pair;
    default: return Sub::hand_high_card;
    }
}

// "A" for aces or an ace-high hand, "K, 7" for two pair or a full house.
QString TopCards(const MadeHand& made) {
    const auto rank = [&](int index) { return Card::FromValue(made.cards[index]).ToString().left(1); };
    const bool twoRanks = made.kind == CX_PKHAND_TWOPAIR || made.kind == CX_PKHAND_FULLHOUSE;
    // This relies on the larger group coming first: in K K 7 7 A and in K K K 7 7 alike, the
    // second rank is at index 3.
    return twoRanks ? rank(0) + ", " + rank(3) : rank(0);
}

} // namespace

HandLog::HandLog(const Hand& hand, std::map<int, Persona> players, int tableNo, int64_t handNumber,
                 const QDateTime& time)
    : _handNumber(handNumber), _players(std::move(players)) {
    const std::vector<Sub> positions = Positions(hand.Players().size());
    // Positions and players are paired by index, so the hand must list its players from the
    // button's left too.
    for (size_t i = 0; i < positions.size(); ++i) {
        const Player& player = hand.Players()[i];
        _positions[player.seat] = positions[i];
        _holes[player.seat] = player.hole;
    }
    const Stakes& stakes = hand.Rules();
    _lines.push_back({{hnd_hst_card_title, stakes.omaha ? Sub::game_limit_om_pot_limit : Sub::game_limit_ho_no_limit,
                       Sub::none, time.toString("yyyy-MM-dd HH:mm:ss"),
                       Money(stakes.smallBlind) + '/' + Money(stakes.bigBlind), QString::number(tableNo)}});
    _lines.push_back({{hnd_hst_card_table_state, Sub::table_state_bet_first}});
}

void HandLog::Acted(const Hand& hand, int seat, Sub action, Chips chips) {
    // The limit applies to actions alone. Streets and results are still added beyond it, so a long
    // hand keeps its ending.
    if (_lines.size() < mostLines)
        _lines.push_back({{.logCode = hnd_hst_card_detail,
                           .subCode_1 = _positions.at(seat),
                           .subCode_2 = action,
                           .str_2 = chips > 0 ? Money(chips) : QString(),
                           .str_3 = Money(hand.At(seat).stack)},
                          seat});
}

void HandLog::DealtStreet(const Hand& hand, size_t newCards) {
    constexpr Sub streets[] = {Sub::table_state_bet_second, Sub::table_state_bet_third, Sub::table_state_bet_last};
    const Cards& board = hand.Board();
    // Earlier cards go in the first text and new ones in the second, so a turn gives three and
    // one. When the whole board is new, as on a flop, all of it goes in the first text and the
    // second stays empty. A board of 3, 4 or 5 cards picks the street by size.
    const auto split = newCards == board.size() ? board.end() : board.end() - newCards;
    _lines.push_back({{hnd_hst_card_table_state, streets[board.size() - 3], Sub::none,
                       CardsText({board.begin(), split}), CardsText({split, board.end()}), Money(hand.TotalPot())}});
}

// The odds go from tenths to hundredths for Money: 35 is passed as 350.
void HandLog::Insured(const Policy& policy, Chips mandatory) {
    _lines.push_back({{.logCode = hnd_hst_card_detail_aii,
                       .str_2 = Money(policy.premium),
                       .str_3 = QString::number(policy.outs.size()),
                       .str_4 = Money(policy.oddsTenths * 10),
                       .str_5 = mandatory > 0 ? Money(mandatory) : QString()},
                      policy.seat});
}

void HandLog::Settled(const Hand& hand, const std::vector<Run>& runs, const std::map<int, Chips>& staked,
                      const std::set<int>& shown, const Insurance& insurance) {
    constexpr _e_game_log_code runCodes[] = {hnd_hst_card_summary_rit_1, hnd_hst_card_summary_rit_2,
                                             hnd_hst_card_summary_rit_3};
    _shown = shown;
    _lines.push_back({{hnd_hst_card_table_state, shown.empty() ? Sub::table_state_end : Sub::table_state_show}});
    for (const Player& player : hand.Players()) {
        // A player's rows add up to their result: each run bears its part of the stake.
        const Chips stake = staked.at(player.seat);
        // A folded player gets a single row however many runs there were. It still reads the first
        // run, so runs must not be empty, and runCodes has room for three.
        const Chips rows = player.folded ? 1 : std::ssize(runs);
        for (int row = 0; row < rows; ++row) {
            // The first row also bears the remainder of the division: a stake of 100 over three
            // runs costs 34, 33 and 33.
            const Run& run = runs[row];
            P_Hnd_Hst_Data::_s_data data{
                .logCode = rows == 1 ? hnd_hst_card_summary : runCodes[row],
                .subCode_1 = _positions.at(player.seat),
                .subCode_2 = player.folded ? Sub::hand_fold : Sub::none,
                .str_3 = CardsText(run.board),
                .str_4 = SignedMoney(run.Won(player.seat) - stake / rows - (row == 0 ? stake % rows : 0))};
            // Each run has its own board, so a shown hand is classed anew for every row.
            if (shown.contains(player.seat)) {
                const MadeHand made = BestHand(player.hole, run.board);
                data.subCode_2 = ClassCode(made.kind);
                data.str_5 = TopCards(made);
            }
            // The seat goes on the first row only; with -1, For leaves the name out of the later
            // runs.
            _lines.push_back({data, row == 0 ? player.seat : -1});
        }
        if (insurance.Covers(player.seat))
            _lines.push_back({{.logCode = hnd_hst_card_summary_aii,
                               .str_2 = SignedMoney(-insurance.PaidBy(player.seat)),
                               .str_3 = SignedMoney(insurance.PaidTo(player.seat))},
                              player.seat});
    }
}

// A blank would end the name; the word after it marks the reader's own lines.
QString HandLog::Name(int seat, int64_t readerUserNo) const {
    return PlayerToken(_players.at(seat), readerUserNo);
}

P_Hnd_Hst_Data HandLog::For(int64_t readerUserNo) const {
    // Stays -1 for a reader who did not play, who then sees only the hands that were shown.
    int own = -1;
    for (const auto& [seat, who] : _players)
        if (who.userNo == readerUserNo)
            own = seat;

    P_Hnd_Hst_Data record{.stage_no = _handNumber};
    // Taken by value, because the edits below and the final move must not touch the stored rows.
    for (auto [data, seat] : _lines) {
        if (seat >= 0)
            data.str_1 = Name(seat, readerUserNo);
        // Settled gives these two codes only to a player's first row, so the seat is valid for the
        // lookup. A hidden hand becomes as many blanks as it has cards.
        if (data.logCode == hnd_hst_card_summary || data.logCode == hnd_hst_card_summary_rit_1) {
            const Cards& hole = _holes.at(seat);
            data.str_2 =
                CardsText(seat == own || _shown.contains(seat) ? hole : Cards(hole.size(), _e_card::CARD_BLANK));
        }
        // The opening row tells a player their own name and cards; for an onlooker both texts stay
        // empty.
        if (data.subCode_1 == Sub::table_state_bet_first && own >= 0) {
            data.str_4 = Name(own, readerUserNo);
            data.str_5 = CardsText(_holes.at(own));
        }
        record.data_list.push_back(std::move(data));
    }
    return record;
}

} // namespace sandbox
