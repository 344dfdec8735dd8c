// Running the board twice or three times. The favourite proposes, the other player consents; silence means once.
#include "sandbox/table/holdem/HoldemGame.h"

#include "sandbox/table/holdem/Pace.h"

namespace sandbox {

using namespace std::chrono_literals;
using enum _e_gcs_err_t;

namespace {

constexpr int jewelsForMoreTime = 5;
constexpr Duration moreTime = 15s;
constexpr Duration opponentThinks = 2s;

// A player whose link is lost may be back in time.
Duration Patience(const Seat& seat) {
    // A house opponent or a leaving player gets only the short pause. Others get the decision time
    // plus the grace for a late countdown: 15 s + 3 s = 18 s.
    return seat.IsOpponent() || seat.leaving ? opponentThinks : pace::decision + pace::grace;
}

} // namespace

// Needs two live seats. Only the first two of LiveSeats() are compared, and on equal equities the
// first proposes. The prompt reads both seats and the deadline from the round, so they must be in
// place before it is built.
void HoldemGame::AskProposal() {
    const std::vector<int> live = _round->hand.LiveSeats();
    const std::map<int, int> equities = EquitiesOf(live, _round->hand.Board());
    const bool firstLeads = equities.at(live[0]) >= equities.at(live[1]);
    _round->proposer = live[firstLeads ? 0 : 1];
    _round->confirmer = live[firstLeads ? 1 : 0];
    Await(Prompt::Proposal, _round->proposer, pace::decision);
    table.Broadcast(ProposalPrompt());
    Then(Patience(*table.SeatAt(_round->proposer)), &HoldemGame::ProposeForSeat);
}

// Although const, this notes in the round how many seconds the client was told, because OnBuyTime
// has to send that number back. A prompt repeated with 9 s left replaces the 15 noted at first.
P_RIT_PROPOSE_CMD HoldemGame::ProposalPrompt() const {
    const P_RIT_CONFIRM_CMD shared = ConsentPrompt();
    _round->proposalTime = shared.timeCount;
    return {.proposeSeatIdx = shared.proposeSeatIdx,
            .proposeProb10k = shared.proposeProb10k,
            .confirmSeatIdx = shared.confirmSeatIdx,
            .confirmProb10k = shared.confirmProb10k,
            .timeCount = shared.timeCount,
            .jewelForAddTime = jewelsForMoreTime,
            .addTimeCount = moreTime / 1s};
}

P_RIT_CONFIRM_CMD HoldemGame::ConsentPrompt() const {
    const std::map<int, int> equities = EquitiesOf(_round->hand.LiveSeats(), _round->hand.Board());
    return {.proposeSeatIdx = int8_t(_round->proposer),
            .proposeProb10k = uint16_t(equities.at(_round->proposer)),
            .confirmSeatIdx = int8_t(_round->confirmer),
            .confirmProb10k = uint16_t(equities.at(_round->confirmer)),
            .timeCount = SecondsLeft(),
            .ritTy = _round->proposal};
}

void HoldemGame::OnPropose(Tunnel& tunnel, const P_RIT_PROPOSE_REQ& request) {
    if (!IsAwaited(table.SeatOf(tunnel), Prompt::Proposal))
        return tunnel.Send(P_RIT_PROPOSE_RES{.errCd = invalid_table_state});
    if (request.ritTy != _e_rit::none && request.ritTy != _e_rit::two_times && request.ritTy != _e_rit::three_times)
        return tunnel.Send(P_RIT_PROPOSE_RES{.errCd = common_invalid_parameter});
    tunnel.Send(P_RIT_PROPOSE_RES{});
    Propose(request.ritTy);
}

void HoldemGame::OnBuyTime(Tunnel& tunnel, const P_RIT_Buy_Add_Time_REQ&) {
    if (!IsAwaited(table.SeatOf(tunnel), Prompt::Proposal))
        return tunnel.Send(P_RIT_Buy_Add_Time_RES{.errCd = invalid_table_state});
    // The jewels are taken first; if that fails, the deadline and the pending step stay as they
    // were.
    if (!table.world.ledger.Move(tunnel.account.jewels, Party::House("more time to decide"), jewelsForMoreTime,
                                 "more time to decide on more runs"))
        return tunnel.Send(P_RIT_Buy_Add_Time_RES{.errCd = db_insufficient_currency});
    _round->deadline += moreTime;
    // The client keeps its time limit and starts its countdown that much later.
    tunnel.Send(P_RIT_Buy_Add_Time_RES{
        .decreaseJewel = jewelsForMoreTime, .addTimeCount = moreTime / 1s, .remainTimeCount = _round->proposalTime});
    // The step set for the old deadline would come too early, so it is set anew. Bought with 6 s
    // left, the new deadline is 21 s away and the house answers after 21 + 3 = 24 s.
    Then(_round->deadline - table.world.scheduler.Now() + pace::grace, &HoldemGame::ProposeForSeat);
}

void HoldemGame::ProposeForSeat() {
    Seat& seat = *table.SeatAt(_round->proposer);
    // Only an opponent at a table that is not arranged may fancy two runs, half the time; a silent
    // player gets "once". A scripted word overrides either.
    const bool fancies = seat.IsOpponent() && !table.IsArranged() && table.random.Percent(50);
    const QString word = TakeScripted(seat, {"once", "twice", "thrice"}).value_or(fancies ? "twice" : "once");
    Propose(word == "twice" ? _e_rit::two_times : word == "thrice" ? _e_rit::three_times : _e_rit::none);
}

// A full Omaha table can leave too few cards for three boards.
void HoldemGame::Propose(_e_rit runs) {
    // Enumerators are compared by value, so they must rise with the number of runs: a wish for
    // three where MostRuns() gives 2 is cut to the value 2. The cut value is what is broadcast and
    // what Settle() gets later.
    _round->proposal = std::min(runs, static_cast<_e_rit>(_round->hand.MostRuns()));
    const auto proposer = int8_t(_round->proposer), confirmer = int8_t(_round->confirmer);
    table.Broadcast(
        P_RIT_PROPOSE_INFO{.proposeSeatIdx = proposer, .confirmSeatIdx = confirmer, .ritTy = _round->proposal});
    if (runs == _e_rit::none) {
        _round->prompt = Prompt::None;
        return Then(pace::afterMove, &HoldemGame::RunOut);
    }
    Await(Prompt::Consent, confirmer, pace::decision);
    table.Broadcast(ConsentPrompt());
    Then(Patience(*table.SeatAt(confirmer)), &HoldemGame::ConsentForSeat);
}

void HoldemGame::OnConsent(Tunnel& tunnel, const P_RIT_CONFIRM_REQ& request) {
    if (!IsAwaited(table.SeatOf(tunnel), Prompt::Consent))
        return tunnel.Send(P_RIT_CONFIRM_RES{.errCd = invalid_table_state});
    tunnel.Send(P_RIT_CONFIRM_RES{});
    Consent(request.isAccept);
}

void HoldemGame::ConsentForSeat() {
    Seat& seat = *table.SeatAt(_round->confirmer);
    // An opponent accepts every time at an arranged table and 80 times in 100 elsewhere; a silent
    // player declines. A scripted word overrides both.
    const bool willing = seat.IsOpponent() && (table.IsArranged() || table.random.Percent(80));
    Consent(TakeScripted(seat, {"accept", "decline"}).value_or(willing ? "accept" : "decline") == "accept");
}

void HoldemGame::Consent(bool accepted) {
    _round->prompt = Prompt::None;
    const P_RIT_CONFIRM_INFO outcome{.proposeSeatIdx = int8_t(_round->proposer),
                                     .confirmSeatIdx = int8_t(_round->confirmer),
                                     .ritTy = accepted ? _round->proposal : _e_rit::none};
    if (!accepted) {
        table.Broadcast(outcome);
        return Then(pace::result, &HoldemGame::RunOut);
    }

    // Counted before Settle(), so that DescribeRun() can tell the cards that lay there already
    // from those a run added.
    const size_t sharedCards = _round->hand.Board().size();
    Settle(static_cast<int>(_round->proposal));
    P_RIT_Result_INFO result;
    for (const int seat : _round->hand.LiveSeats())
        result.userDataList.push_back({int8_t(seat), _round->hand.At(seat).stack});
    // Grows by each whole board, shared cards included: with boards of 5 it holds nothing for the
    // first run, 5 cards for the second and 10 for the third. It may therefore repeat a card, or
    // name one that is also on the board being described.
    Cards dead;
    for (const Run& run : _round->runs) {
        result.handDataList.push_back(DescribeRun(run, sharedCards, dead));
        dead.insert(dead.end(), run.board.begin(), run.board.end());
    }
    // The client plays the stored result when the notice of the outcome ends.
    table.Broadcast(result);
    table.Broadcast(outcome);
    Finish(pace::notice + pace::extraRun * std::ssize(_round->runs));
}

P_RIT_Result_INFO::HAND_DATA HoldemGame::DescribeRun(const Run& run, size_t sharedCards, const Cards& dead) const {
    const std::vector<int> live = _round->hand.LiveSeats();
    P_RIT_Result_INFO::HAND_DATA data;
    for (const Pot& pot : run.pots)
        data.mainPotChip += pot.chips;
    for (const int seat : live)
        data.resultList.push_back({int8_t(seat), run.Won(seat), NameHand(_round->hand.At(seat).hole, run.board)});
    // Walks the cards that this run added. With 3 shared cards and a board of 5, count is 4 and
    // then 5, for indexes 3 and 4.
    for (size_t count = sharedCards + 1; count <= run.board.size(); ++count) {
        data.bCardList.push_back({uint8_t(count - 1), run.board[count - 1]});
        // Equities start at the flop: a run from an empty board lists five cards but only the
        // steps 3, 4 and 5.
        if (count < 3)
            continue;
        auto& step = data.winProbList.emplace_back(P_RIT_Result_INFO::WinProb{uint8_t(count)});
        for (const auto& [seat, equity] : EquitiesOf(live, {run.board.begin(), run.board.begin() + count}, dead))
            step.userWinProbList.push_back({int8_t(seat), uint16_t(equity)});
    }
    return data;
}

} // namespace sandbox
