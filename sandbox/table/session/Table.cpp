// Viewers, and the cycle of hands.
#include "sandbox/table/session/Table.h"

#include "protocol/table/ConnectMessages.h"

namespace sandbox {

using namespace std::chrono_literals;
using StageNo = P_Stage_Number_INFO::StageNo_t;

namespace {

constexpr size_t historiesKept = 50;
constexpr Duration betweenHands = 1s;
constexpr Duration timeToSitDown = 5s;
constexpr Duration resultGrace = 8s; // how much longer than expected a viewer may take to show a result
constexpr size_t emojiBurst = 5;
constexpr Duration emojiWindow = 20s;

} // namespace

// Hand numbers start from the table number times 10000, and BeginHand increments before it sends,
// so table 7 opens with hand 70001.
Table::Table(World& owner, const TableRow& row, const GameFactory& makeGame, TableHost* host)
    : world(owner), number(row.tableNo), name(row.name), stake(row.stake), random(owner.random.Fork(row.tableNo)),
      _handNumber(int64_t{row.tableNo} * 10000), _host(host) {
    if (!_host)
        FollowLobby();
    _game = makeGame(*this);
}

void Table::Enter(Tunnel& tunnel) {
    // A deserted table is filled afresh from its lobby row, which may differ from the seats left
    // here. The test must come before the tunnel joins _viewers, because a watched table is not
    // deserted.
    if (!_host && !club && IsDeserted() && _phase == Phase::Idle && !_arranged) {
        FollowLobby();
        // This longer pause is still pending when Wake runs at the end, so Wake leaves it alone.
        // Under a hand limit it is skipped, and Wake plans the usual short one.
        if (!_handsAllowed)
            StartHandAfter(timeToSitDown);
    }
    _viewers.push_back(&tunnel);
    Seat* held = nullptr;
    for (auto& [index, seat] : _seats)
        if (seat.account == &tunnel.account)
            held = &seat;
    if (held) {
        held->tunnel = &tunnel;
        // Coming back before the hand is over also withdraws an earlier request to leave.
        held->leaving = false;
    }

    tunnel.Send(P_Login_INFO{._userData = UserData(tunnel.account, held ? held->chips : 0)});
    tunnel.Send(P_Table_Enter_Start_INFO{.byte_max_seat = uint8_t(stake.seats),
                                         .byte_max_player = uint8_t(stake.seats),
                                         .bool_isReconnect = held != nullptr,
                                         .tournament_id = tourney.number,
                                         .table_no = uint32_t(number),
                                         .isTourStart = tourney.started,
                                         .table_name = name});
    if (club)
        club->Entered(*this, tunnel);
    _game->SendOptions(tunnel);
    tunnel.Send(P_Play_Option_INFO{.handHistoryMaxStageCnt = historiesKept});
    SendSnapshot(tunnel);
    tunnel.Send(P_Table_Enter_Complete_INFO{});
    // A buy-in that waits for a host is not asked for again.
    if (held && held->reserved && !(club && club->Waits(*held)))
        PromptBuyIn(*held);
    if (_host)
        _host->Entered(*this, tunnel);
    Wake();
}

void Table::SendSnapshot(Tunnel& tunnel) {
    using Option = P_Change_User_Option_REQ::ChangeType_t;
    tunnel.Send(P_Stage_Number_INFO{._byte_stageNoTy = StageNo::StageNo_UserEnter, ._long_stageNo = _handNumber});
    _game->SendSnapshot(tunnel);
    const Seat* seat = SeatOf(tunnel);
    if (!seat)
        return;
    if (!seat->reserved && !seat->sittingOut)
        _game->Welcome(*seat);
    tunnel.Send(P_Change_User_Option_Data_INFO{
        .data_list = {{Option::WaitForBB, seat->waitsForBigBlind}, {Option::SitoutNextHand, seat->sitsOutNextHand}}});
}

// A tournament's player keeps the seat: their hands are folded for them until they come back.
void Table::Exit(Tunnel& tunnel, bool holdSeat) {
    holdSeat = holdSeat || _host;
    std::erase(_viewers, &tunnel);
    _inBackground.erase(&tunnel);
    if (Seat* seat = SeatOf(tunnel)) {
        // Cut before StandUp, so that its answer is not sent to the departing tunnel.
        seat->tunnel = nullptr;
        if (!holdSeat)
            StandUp(*seat);
    }
    // Last, because it closes the hand at once if this was the only viewer still awaited.
    StopAwaiting(tunnel);
}

Tunnel* Table::TunnelOf(const Account& account) const {
    const auto found = std::ranges::find(_viewers, &account, [](Tunnel* viewer) { return &viewer->account; });
    return found == _viewers.end() ? nullptr : *found;
}

void Table::Broadcast(MessageView message) const {
    for (Tunnel* viewer : _viewers)
        viewer->Send(message);
}

void Table::KickEveryone() {
    Broadcast(P_NOTICE_INFO{.noticeTy = P_NOTICE_INFO::_e_notice::notice_kick_out,
                            .param1 = uint32_t(_e_kick_out::table_close)});
    // Walks a copy, because Exit erases from _viewers.
    for (Tunnel* viewer : std::vector(_viewers))
        Exit(*viewer, false);
}

void Table::OnBackground(Tunnel& tunnel, const P_App_GS_BackGround_REQ&) {
    tunnel.Send(P_App_GS_BackGround_RES{});
    _inBackground.insert(&tunnel);
    StopAwaiting(tunnel);
}

void Table::OnFront(Tunnel& tunnel, const P_App_GS_Front_REQ&) {
    tunnel.Send(P_App_GS_Front_RES{});
    _inBackground.erase(&tunnel);
    SendSnapshot(tunnel);
    StopAwaiting(tunnel);
}

void Table::OnTimeOut(Tunnel& tunnel, const P_Timeout_REQ&) {
    tunnel.Send(P_Timeout_RES{});
    if (const Seat* seat = SeatOf(tunnel))
        _game->TimeRanOut(*seat);
}

void Table::OnEmoji(Tunnel& tunnel, const P_Emoji_REQ& request) {
    const auto answer = [&](_e_gcs_err_t code) {
        tunnel.Send(P_Emoji_RES{.errCd = code, .emojiTy = request.emojiTy, .emojiIdx = request.emodiIdx});
    };
    Seat* seat = SeatOf(tunnel);
    if (!seat)
        return answer(_e_gcs_err_t::not_sitdown);
    const Duration now = world.scheduler.Now();
    // A sliding window: after five emojis at 0, 1, 2, 3 and 4 s, a sixth is refused until the
    // first ages out at 20 s. Refused ones are not recorded, so trying again does not lengthen the
    // wait.
    std::erase_if(seat->recentEmojis, [&](Duration sent) { return now - sent >= emojiWindow; });
    if (seat->recentEmojis.size() >= emojiBurst)
        return answer(_e_gcs_err_t::emoji_overflow_send_count);
    seat->recentEmojis.push_back(now);
    answer(_e_gcs_err_t::no_error);
    Broadcast(
        P_Emoji_INFO{.emojiTy = request.emojiTy, .emojiIdx = request.emodiIdx, .senderSeat = int8_t(seat->index)});
}

// The protocol has no message that would pass a text on to the others.
void Table::OnChat(Tunnel& tunnel, const P_Chat_REQ& request) {
    tunnel.Send(P_Chat_RES{.chatMsg = request.chatMsg.left(P_Chat_REQ::MAX_Chat_Msg)});
}

void Table::OnHistory(Tunnel& tunnel, const P_Hnd_Hst_List_REQ& request) {
    tunnel.Send(P_Hnd_Hst_List_RES{});
    std::vector<P_Hnd_Hst_Data> missing;
    for (const auto& [handNumber, record] : _histories)
        if (std::ranges::count(request.stage_no_list, handNumber) == 0)
            missing.push_back(record(tunnel.account.userNo));
    if (missing.empty())
        missing.emplace_back(); // only the end of the list opens the viewer, and hand 0 is never stored
    for (const P_Hnd_Hst_Data& data : missing)
        tunnel.Send(P_Hnd_Hst_List_INFO{.isListEnd = &data == &missing.back(), .data = data});
}

void Table::AllowHands(std::optional<int> count) {
    _handsAllowed = count;
    Wake();
}

// Plans the next hand after a change that might allow one. During a hand, or with a start already
// planned, it does nothing, so callers need not check first.
void Table::Wake() {
    if (_phase == Phase::Idle && !_pause.IsPending())
        StartHandAfter(betweenHands);
}

void Table::StartHandAfter(Duration delay) {
    _pause = world.scheduler.After(delay, [this] { StartHand(); });
}

bool Table::SeatsOnlyOpponents() const {
    return std::ranges::all_of(_seats, [](const auto& entry) { return entry.second.IsOpponent(); });
}

bool Table::IsDeserted() const {
    return _viewers.empty() && SeatsOnlyOpponents();
}

void Table::StartHand() {
    // An empty limit never equals 0, so it lets hands through. A refusal here plans no retry: the
    // table stays at rest until something calls Wake.
    if (_handsAllowed == 0 || (_host ? !_host->MayDeal(*this) : IsDeserted()) || (club && !club->MayDeal(*this)))
        return _game->Rest();
    // The first hand waits for whoever is choosing a buy-in, who would otherwise begin by watching all of it.
    const bool someoneBuysIn = std::ranges::any_of(_seats, [](const auto& entry) { return entry.second.reserved; });
    // Looks again every second until the buy-in is made or the seat is given up. Once hands are
    // running, they do not stop for a newcomer.
    if (someoneBuysIn && !_running && !_arranged) {
        StartHandAfter(betweenHands);
        return _game->Rest();
    }
    const bool wasFull = std::ssize(_seats) == stake.seats;
    if (!_host && !club)
        ManageOpponents();
    // A seat freed for someone who watches is like a new table to them, where no other player is kept waiting.
    if (!_host && !club && wasFull && std::ssize(_seats) < stake.seats && SeatsOnlyOpponents()) {
        // Hands no longer count as running, so a viewer who buys in during the pause owes no
        // blind.
        _running = false;
        StartHandAfter(timeToSitDown);
        return _game->Rest();
    }
    std::vector<int> ready;
    for (const auto& [index, seat] : _seats)
        if (!seat.reserved && !seat.sittingOut && seat.chips > 0)
            ready.push_back(index);
    if (ready.size() < 2) {
        _running = false;
        return _game->Rest();
    }
    // Counted only after the checks above, so a postponed hand uses up none of the limit.
    if (_handsAllowed)
        --*_handsAllowed;
    _game->StartHand(ready);
}

void Table::BeginHand(const std::vector<int>& players) {
    _phase = Phase::Playing;
    _running = true;
    // A rebuy in ManageOpponents reaches Wake, which may have planned another start while this one
    // was under way.
    _pause.Cancel();
    Broadcast(P_Stage_Number_INFO{._byte_stageNoTy = StageNo::StageNo_HandStart, ._long_stageNo = ++_handNumber});
    // FinishHand takes each result as the difference from these stacks, so the game must call
    // BeginHand before it moves any chips: 20000 now and 23500 at the end is a win of 3500.
    _chipsAtStart.clear();
    for (auto& [index, seat] : _seats) {
        seat.dealtIn = seat.playing = std::ranges::count(players, index) > 0;
        if (seat.dealtIn)
            _chipsAtStart[index] = seat.chips;
        // Whoever misses a hand owes a blind on joining a later one, and being dealt in clears the
        // debt.
        seat.owesBlind = !seat.dealtIn;
        Broadcast(P_Sit_Play_INFO{._isPlay = seat.dealtIn, ._seatIdx = int8_t(index)});
    }
}

void Table::FinishHand(HandRecord record, Duration playback, ResultWait wait) {
    _phase = Phase::ShowingResult;
    PlayedHand played{.tableNo = number, .number = _handNumber};
    // Top-ups are still outside seat.chips here, as CloseHand adds them later; otherwise they
    // would count as winnings.
    for (const auto& [index, chips] : _chipsAtStart)
        if (const auto seat = _seats.find(index); seat != _seats.end())
            played.players.push_back({seat->second.who, seat->second.chips - chips});
    for (const auto& told : world.handsPlayed)
        told(played);
    for (Tunnel* viewer : _viewers) {
        viewer->Send(P_Hnd_Hst_Stage_End_Info{.data = record(viewer->account.userNo)});
        if (const Seat* seat = SeatOf(*viewer))
            viewer->Send(
                P_Win_Loss_Update_INFO{.sumBuyinChip = seat->boughtIn, .winLossChip = seat->chips - seat->boughtIn});
        if (wait == ResultWait::Acknowledged && !_inBackground.contains(viewer))
            _showingResult.insert(viewer);
    }
    // Moved only now, because the loop above still calls it. The map is ordered by hand number, so
    // its first entry is the oldest.
    _histories[_handNumber] = std::move(record);
    if (_histories.size() > historiesKept)
        _histories.erase(_histories.begin());
    // A 6 s playback closes after 6 s if no viewer is awaited. Otherwise the last acknowledgement
    // closes the hand, or the timer does after 14 s.
    _pause = world.scheduler.After(_showingResult.empty() ? playback : playback + resultGrace, [this] { CloseHand(); });
}

void Table::OnResultShown(Tunnel& tunnel, const P_Stage_End_Complete_REQ& request) {
    tunnel.Send(P_Stage_End_Complete_RES{});
    // A late acknowledgement of an earlier hand must not end the wait for this one.
    if (request._stageNo == _handNumber)
        StopAwaiting(tunnel);
}

void Table::StopAwaiting(Tunnel& tunnel) {
    // Only removing the last awaited viewer closes the hand, so a viewer who was not awaited
    // cannot close it a second time.
    if (_showingResult.erase(&tunnel) && _showingResult.empty())
        CloseHand();
}

// Everything that had to wait for the end of the hand.
void Table::CloseHand() {
    // Set first, because StateOf reads the phase for the seat states announced below.
    _phase = Phase::Idle;
    _pause.Cancel();
    _showingResult.clear();
    // A break or hand-for-hand play called during the hand shows from here.
    Broadcast(P_Stage_Number_INFO{._byte_stageNoTy = StageNo::StageNo_HandEnd, ._long_stageNo = _handNumber});
    // Counts through the indexes instead of iterating over _seats, because Remove erases entries
    // on the way.
    for (int index = 0; index < stake.seats; ++index) {
        Seat* seat = SeatAt(index);
        if (!seat)
            continue;
        const bool played = std::exchange(seat->dealtIn, false);
        seat->playing = false;
        if (seat->leaving) {
            Remove(*seat);
            continue;
        }
        // Comes before the test for an empty stack, so a player who lost everything but had paid
        // for a top-up is not asked to buy in again.
        ApplyTopUp(*seat);
        if (played)
            Broadcast(P_Sit_Play_INFO{._isPlay = false, ._seatIdx = int8_t(index)});
        if (seat->sitsOutNextHand)
            SitOut(*seat);
        if (played && seat->chips == 0 && !seat->IsOpponent() && !_host) {
            Reserve(*seat);
            Announce(*seat, SD_SITReserve, true);
            PromptBuyIn(*seat);
        }
    }
    Publish();
    if (_host)
        _host->HandClosed(*this);
    if (club)
        club->HandClosed(*this);
    Wake();
}

QJsonObject Table::Describe() const {
    // Indexed by the value of Phase, so the order must match the enum.
    constexpr const char* phases[] = {"idle", "playing", "result"};
    QJsonObject stacks, names;
    QJsonArray sittingOut;
    for (const auto& [index, seat] : _seats) {
        stacks[QString::number(index)] = qint64(seat.chips);
        names[QString::number(index)] = seat.who.nickname;
        if (seat.sittingOut)
            sittingOut << index;
    }
    QJsonObject state{{"table", number},
                      {"hand", qint64(_handNumber)},
                      {"phase", phases[static_cast<int>(_phase)]},
                      {"stacks", stacks},
                      {"names", names},
                      {"out", sittingOut}};
    _game->Describe(state);
    return state;
}

} // namespace sandbox
