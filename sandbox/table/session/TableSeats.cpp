// Taking, keeping and leaving a seat, and the money that goes with it.
#include "sandbox/table/session/Table.h"

#include "protocol/lobby/AccountMessages.h"

namespace sandbox {

using namespace std::chrono_literals;
using enum _e_gcs_err_t;

namespace {

constexpr Duration buyInTime = 30s;
constexpr Duration buyInGrace = 3s; // the client cancels by itself when its countdown ends
constexpr Duration longestSitOut = 10min;
constexpr int64_t freshStart = 20'000'00;

// With no gold for the cheapest table, and no chips at another.
bool IsBroke(const Account& account, const Tables& tables) {
    // Without the test for an empty list, all_of would be true and a player could count as broke
    // with no table to compare with.
    return !tables.stakes.empty() && std::ranges::all_of(tables.stakes, [&](const Stake& stake) {
        return account.gold.Amount() < stake.minBuyIn;
    }) && std::ranges::none_of(tables.rows, [&](const auto& row) { return row.second.Seats(account.userNo); });
}

} // namespace

Seat* Table::SeatAt(int index) {
    const auto found = _seats.find(index);
    return found == _seats.end() ? nullptr : &found->second;
}

Seat* Table::SeatOf(const Tunnel& tunnel) {
    for (auto& [index, seat] : _seats)
        if (seat.tunnel == &tunnel)
            return &seat;
    return nullptr;
}

// A snapshot shows a seat without SD_SITPLAY as folded, so every seat that is ready has it between hands.
uint32_t Table::StateOf(const Seat& seat) const {
    const bool active = _phase == Phase::Playing ? seat.playing : !seat.reserved && !seat.sittingOut;
    const auto bit = [](bool set, uint32_t value) { return set ? value : 0; };
    return SD_SITDOWN | bit(seat.reserved, SD_SITReserve) | bit(seat.sittingOut, SD_SITOUT) | bit(active, SD_SITPLAY);
}

P_User_Data Table::UserData(const Persona& who, int64_t chips) {
    return {who.userNo, who.userId, who.nickname, who.country, chips, who.avatar};
}

// Change the seat's flags before calling, since the full state is read from them. Giving up the
// seat is the exception: the seat is still there, so the viewer state is stated outright.
void Table::Announce(const Seat& seat, uint32_t bit, bool set) const {
    Broadcast(P_Seat_INFO{._byte_isAddAction = set,
                          ._byte_seatIdx = int8_t(seat.index),
                          ._uint_actSeatState = bit,
                          ._uint_curSeatState = bit == SD_SITDOWN && !set ? SD_VIEWER : StateOf(seat),
                          ._userData = UserData(seat.who, seat.chips)});
}

// A client changes its own controls only on this answer, so it also goes out for changes that it did not ask for.
void Table::Confirm(const Seat& seat, uint32_t bit, bool set) const {
    seat.Send(P_Seat_RES{._seatIdx = int8_t(seat.index),
                         ._byte_isAddAction = set,
                         ._uint_actSeatState = bit,
                         ._uint_curSeatState = bit == SD_SITDOWN && !set ? SD_VIEWER : StateOf(seat)});
}

void Table::Publish() const {
    if (_host)
        return;
    std::vector<Occupant> occupants;
    for (const auto& [index, seat] : _seats)
        occupants.push_back({index, seat.who, seat.chips});
    world.tables.SetOccupants(number, std::move(occupants));
}

void Table::OnSeat(Tunnel& tunnel, const P_Seat_REQ& request) {
    const uint32_t bit = request._byte_actSeatState;
    const bool set = request._byte_isAdd != 0;
    Seat* seat = SeatOf(tunnel);
    _e_gcs_err_t code = no_error;
    if (bit != SD_SITDOWN && bit != SD_SITOUT)
        code = invalid_seat_state;
    else if (bit == SD_SITDOWN && set)
        code = SitDown(tunnel, request._byte_seatIdx);
    else if (!seat || seat->leaving)
        code = not_sitdown;
    else if (bit == SD_SITDOWN)
        StandUp(*seat);
    else if (set)
        SitOut(*seat);
    else
        ComeBack(*seat);

    // Only refusals are answered here; on success the methods called above answer through Confirm.
    if (code != no_error)
        tunnel.Send(P_Seat_RES{._enum_errCd = code,
                               ._seatIdx = request._byte_seatIdx,
                               ._byte_isAddAction = set,
                               ._uint_actSeatState = bit});
}

_e_gcs_err_t Table::SitDown(Tunnel& tunnel, int index) {
    if (TunnelOf(tunnel.account) != &tunnel)
        return not_login;
    if (_host)
        return table_blocked; // its host seats the players
    if (SeatOf(tunnel))
        return already_sitdown;
    if (index < 0 || index >= stake.seats)
        return invalid_seat_idx;
    if (_seats.contains(index))
        return not_empty_seat;

    Seat& seat = _seats[index] = {.index = index, .who = tunnel.account, .account = &tunnel.account, .tunnel = &tunnel};
    // First, because the messages below read what it sets: StateOf the reserved flag, and
    // PromptBuyIn the expiry time.
    Reserve(seat);
    Confirm(seat, SD_SITDOWN, true);
    Announce(seat, SD_SITDOWN, true);
    PromptBuyIn(seat);
    Publish();
    return no_error;
}

void Table::SitOut(Seat& seat) {
    // Sitting out again does not restart the ten minutes. A seat without a buy-in keeps its
    // shorter deadline, and AddChips starts the long one once it is paid.
    seat.sitsOutNextHand = false;
    // A tournament's seat is its player's however long they sit out: standing up would pay its chips out as gold.
    if (!std::exchange(seat.sittingOut, true) && !seat.reserved && !_host)
        ExpireAfter(seat, longestSitOut);
    Confirm(seat, SD_SITOUT, true);
    Announce(seat, SD_SITOUT, true);
    if (seat.playing)
        _game->StopWaitingFor(seat);
}

void Table::ComeBack(Seat& seat) {
    seat.sittingOut = seat.sitsOutNextHand = false;
    seat.timeOutsInARow = 0;
    Confirm(seat, SD_SITOUT, false);
    Announce(seat, SD_SITOUT, false);
    // A reserved seat keeps its buy-in deadline and is welcomed by AddChips once paid; only a
    // sit-out deadline is cancelled below.
    if (seat.reserved)
        return;
    seat.expiry.Cancel();
    _game->Welcome(seat);
    Wake();
}

void Table::NoteTimeOut(Seat& seat, bool lostHand) {
    if (++seat.timeOutsInARow < 2 && !lostHand)
        return;
    SitOut(seat);
    seat.Send(P_NOTICE_INFO{.noticeTy = P_NOTICE_INFO::_e_notice::sitout_timeout});
}

// The flags are only stored here. CloseHand acts on sitsOutNextHand after the hand, and SitOut
// clears it.
void Table::OnOption(Tunnel& tunnel, const P_Change_User_Option_REQ& request) {
    using Option = P_Change_User_Option_REQ::ChangeType_t;
    Seat* seat = SeatOf(tunnel);
    _e_gcs_err_t code = no_error;
    if (!seat)
        code = not_sitdown;
    else if (request._changeTy == Option::WaitForBB)
        seat->waitsForBigBlind = request._flag;
    else if (request._changeTy == Option::SitoutNextHand)
        seat->sitsOutNextHand = request._flag;
    else
        code = common_invalid_parameter;
    tunnel.Send(P_Change_User_Option_RES{._errCd = code, ._changeTy = request._changeTy, ._flag = request._flag});
}

// The seat may be gone when this returns, so callers must not use the reference afterwards. A seat
// still playing is only marked, and the game ends its part through Withdraw.
void Table::StandUp(Seat& seat) {
    Confirm(seat, SD_SITDOWN, false);
    if (!seat.playing)
        return Remove(seat);
    // Set before the game is told, because Withdraw may be called from within that call and
    // removes only seats marked as leaving.
    seat.leaving = true;
    _game->StopWaitingFor(seat);
}

void Table::Withdraw(Seat& seat) {
    // dealtIn stays set, so a buy-in by a player who has folded still waits in topUp until
    // CloseHand.
    seat.playing = false;
    if (seat.leaving)
        Remove(seat);
}

void Table::Remove(Seat& seat) {
    Announce(seat, SD_SITDOWN, false);
    Account* account = seat.account;
    // A top-up paid for during the hand goes back too.
    const int64_t chips = seat.chips + seat.topUp;
    const bool played = seat.boughtIn > 0;
    if (club)
        club->PayOut(*this, seat, chips);
    else if (!account)
        Book(SeatParty(seat.index), Party::House("house players"), chips, "a house player goes");
    else
        Book(SeatParty(seat.index), account->gold, chips, "a seat paid out");
    // The braces make a copy, as the key would otherwise refer into the element being erased.
    _seats.erase(int{seat.index});
    // The lobby row must lose this seat first, because IsBroke looks for the player in the rows. A
    // broke player with 50000 in gold then gets 1950000, which makes 2000000.
    Publish();
    if (!account || club)
        return;
    // The house rule tops the gold up to what it must be, and adds only what is missing.
    if (played && IsBroke(*account, world.tables))
        world.ledger.Move(Party::House("the broke player's top-up"), account->gold,
                          std::max<int64_t>(0, freshStart - account->gold.Amount()), "the broke player's top-up");
    // Sent by the account's link and not the table's tunnel, which may be gone already.
    if (Link* link = world.LinkOf(*account))
        link->Send(
            P_SYS_Release_Lock_INFO{.user_no = account->userNo, .table_no = number, .currency = _e_currency::gold});
}

// Writes nothing to the ledger and leaves boughtIn at 0. A seat already at this index is
// overwritten, so the index must be free.
Seat& Table::Place(int index, const Persona& who, Account* account, int64_t chips) {
    Seat& seat = _seats[index] = {.index = index,
                                  .who = who,
                                  .account = account,
                                  .chips = chips,
                                  .boldness = static_cast<int>(random.Between(25, 90))};
    if (account)
        seat.tunnel = TunnelOf(*account);
    // A viewer who is given the seat is told, as if they had taken it.
    Confirm(seat, SD_SITDOWN, true);
    Announce(seat, SD_SITDOWN, true);
    Wake();
    return seat;
}

Seat& Table::SitDownScripted(int index, const Persona& who) {
    // Sets the flag directly and not through Reserve, so no expiry runs for this seat.
    Seat& seat = _seats[index] = {
        .index = index, .who = who, .reserved = true, .boldness = static_cast<int>(random.Between(25, 90))};
    Announce(seat, SD_SITDOWN, true);
    Publish();
    return seat;
}

// Unlike Remove, this pays nothing out, books nothing and does not update the lobby.
void Table::Unseat(int index) {
    Seat* seat = SeatAt(index);
    if (!seat)
        return;
    Announce(*seat, SD_SITDOWN, false);
    _seats.erase(index);
}

void Table::SeatAway(Account& account, int index, int64_t chips) {
    Seat& seat = Place(index, account, &account, chips);
    seat.boughtIn = chips;
    SitOut(seat);
    Publish();
}

bool Table::Book(Party from, Party to, int64_t amount, const QString& why) {
    // True without a booking at a hosted table, so callers can go on as if it were paid.
    return !HoldsMoney() || world.ledger.Move(chipUnit, std::move(from), std::move(to), amount, why);
}

Party Table::SeatParty(int index) const {
    return Party::Held(QString("seat %1 of table %2").arg(index).arg(number));
}

int64_t Table::ChipsHeld() const {
    // No game exists yet while the constructor fills the seats.
    int64_t held = _game ? _game->ChipsInPlay() : 0;
    for (const auto& [index, seat] : _seats)
        held += seat.chips + seat.topUp;
    return held;
}

void Table::SetChips(Seat& seat, int64_t chips) {
    seat.chips = std::max<int64_t>(chips, 0);
}

void Table::ExpireAfter(Seat& seat, Duration delay) {
    seat.expiresAt = world.scheduler.Now() + delay;
    // The callback holds a reference to the seat. std::map does not move its elements, so the
    // reference is good for as long as the seat stays in the map.
    seat.expiry = world.scheduler.After(delay, [this, &seat] { StandUp(seat); });
}

void Table::Reserve(Seat& seat) {
    seat.reserved = true;
    ExpireAfter(seat, buyInTime + buyInGrace);
}

void Table::PromptBuyIn(const Seat& seat) const {
    // Reserve sets the expiry 33 s ahead, so a prompt sent at once shows 30 s, one after a return
    // at 12 s shows 18, and one in the last seconds still shows 1.
    const Duration left = std::max<Duration>(1s, seat.expiresAt - buyInGrace - world.scheduler.Now());
    seat.Send(P_Buyin_CMD{.isFirstBuyin = seat.boughtIn == 0,
                          .min = stake.minBuyIn,
                          .max = stake.maxBuyIn,
                          .timeCount = uint16_t(left / 1s)});
}

_e_gcs_err_t Table::CheckBuyIn(const Seat* seat, int64_t amount) const {
    if (!seat || seat->leaving)
        return not_sitdown;
    // A reserved seat must bring at least the minimum, while a top-up may be as small as 1.
    if (amount < (seat->reserved ? stake.minBuyIn : 1))
        return buyin_insufficient_chip;
    // A top-up still waiting counts against the maximum: with 10000 allowed, 7000 in the stack and
    // 1000 waiting, at most 2000 passes.
    if (amount > stake.maxBuyIn - seat->chips - seat->topUp)
        return buyin_overflow_chip;
    return no_error;
}

void Table::OnBuyIn(Tunnel& tunnel, const P_Buyin_REQ& request) {
    Seat* seat = SeatOf(tunnel);
    P_Buyin_RES answer{._enum_buyinTy = request._byte_buyinTy, ._long_userChip = seat ? seat->chips : 0};
    if (request._byte_buyinTy == _e_buyin_t::cancel) {
        tunnel.Send(answer);
        // Cancelling a top-up leaves the seat alone; the seat is given up only while it waits for
        // a buy-in.
        if (seat && seat->reserved)
            StandUp(*seat);
        return;
    }

    const int64_t amount = request._long_buyinCurrency;
    // CheckBuyIn refuses a missing seat, so wherever the code is still no_error below, seat is not
    // null.
    answer._enum_errCd =
        request._byte_buyinTy == _e_buyin_t::buyin ? CheckBuyIn(seat, amount) : common_invalid_parameter;
    if (_host)
        answer._enum_errCd = table_blocked;
    // Taken, and then refused as a payment that fails is: the answer brings nothing, the notice the code.
    if (answer._enum_errCd == no_error && failNextBuyIn) {
        tunnel.Send(answer);
        return seat->Send(P_Buyin_INFO{.errCd = *std::exchange(failNextBuyIn, std::nullopt),
                                       .buyinTy = _e_buyin_t::buyin,
                                       .seat = int8_t(seat->index),
                                       .userChip = seat->chips});
    }
    if (answer._enum_errCd == no_error && club) {
        const TableClub::Payment paid = club->Pay(*this, *seat, amount);
        if (paid == TableClub::Payment::Short)
            answer._enum_errCd = db_insufficient_currency;
        answer.isClubAuthorizedBuyin = paid == TableClub::Payment::Waits;
        if (answer.isClubAuthorizedBuyin) {
            // The seat must not expire while a host decides. No chips reach it yet: they come
            // through Approve, or Refuse gives the seat up.
            Hold(*seat);
            return tunnel.Send(answer);
        }
    } else if (answer._enum_errCd == no_error &&
               !Book(tunnel.account.gold, SeatParty(seat->index), amount, "a buy-in")) {
        answer._enum_errCd = db_insufficient_currency;
    }
    if (answer._enum_errCd != no_error)
        return tunnel.Send(answer);

    answer._long_usedCurrency = amount;
    answer._long_userChip += seat->dealtIn ? 0 : amount;
    tunnel.Send(answer);
    // Chips added to a stack in play would be counted as winnings by FinishHand, so they wait for
    // ApplyTopUp.
    if (seat->dealtIn)
        seat->topUp += amount;
    else
        AddChips(*seat, amount);
}

// The amount must already be paid for; nothing is booked here.
void Table::AddChips(Seat& seat, int64_t amount) {
    seat.chips += amount;
    seat.boughtIn += amount;
    const bool joins = std::exchange(seat.reserved, false);
    if (joins)
        Announce(seat, SD_SITReserve, false);
    Broadcast(P_Buyin_INFO{
        .buyinTy = _e_buyin_t::buyin, .seat = int8_t(seat.index), .userChip = seat.chips, .changeChip = amount});
    Publish();
    if (joins && seat.sittingOut) {
        // Replaces the buy-in deadline, now met, with the longer one for sitting out.
        ExpireAfter(seat, longestSitOut);
    } else if (joins) {
        seat.expiry.Cancel();
        // boughtIn equals amount only on a first buy-in, so a player who went broke and buys in
        // again gets no new debt: 5000 before and 5000 now makes 10000.
        seat.owesBlind = seat.owesBlind || (_running && seat.boughtIn == amount);
        _game->Welcome(seat);
    }
    Wake();
}

// The hand may have lifted the stack so far that only a part of the top-up still fits; the rest goes back.
void Table::ApplyTopUp(Seat& seat) {
    const int64_t paid = std::exchange(seat.topUp, 0);
    if (paid == 0)
        return;
    // With a maximum of 10000, a stack of 9000 and 3000 paid, 1000 fits and 2000 goes back. A
    // stack above the maximum leaves negative room, which is clamped to 0, so the whole top-up
    // goes back.
    const int64_t fits = std::clamp<int64_t>(stake.maxBuyIn - seat.chips, 0, paid);
    const int64_t back = paid - fits;
    // Not null here: topUp grows only in OnBuyIn, for a seat with a tunnel, and such a seat has an
    // account.
    Account* account = seat.account;
    if (club)
        club->PayOut(*this, seat, back); // which tells the player of the club chips
    else
        Book(SeatParty(seat.index), account->gold, back, "a top-up that did not fit");
    if (fits > 0)
        AddChips(seat, fits);
    else
        seat.Send(P_Buyin_INFO{.errCd = buyin_overflow_chip,
                               .buyinTy = _e_buyin_t::buyin,
                               .seat = int8_t(seat.index),
                               .userChip = seat.chips});
    // Gold given back is told as a server tells it, whether none or only a part of the top-up fitted.
    if (Link* link = world.LinkOf(*account); link && !club && back > 0)
        link->Send(P_Balance_Update_Event_INFO{.updateCurrencyList = {uint8_t(_e_currency::gold)}});
}

} // namespace sandbox
