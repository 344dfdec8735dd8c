/*
 * Runs the ring games and tournaments that clubs host. A ring game is made when the dealer opens a
 * table that has stored options; it then hangs on the table, which asks it whether to deal, how to
 * pay for a seat and where the chips go afterwards. Requests and switches find a game by its
 * viewers or its table number. Buy-ins that need a host wait in a list until a decision charges
 * and approves them or refuses the seat. A game goes from created to started, ending and over, and
 * its end, once set, is mirrored in the clubs' lists. Tournaments are played elsewhere and get
 * from here their money, their club data and their waiting registrations.
 */
#include "sandbox/club/Hosting.h"

#include "protocol/club/ClubHostingMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/PlayMessages.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/core/Switches.h"
#include "sandbox/table/Dealer.h"
#include "sandbox/tournament/TournamentPlay.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sandbox {

using namespace std::chrono_literals;
using Option = P_Club_Option_Change_REQ::_e_opt_t;
using enum _e_gcs_err_t;

namespace {

// How long the count of ready players waits between two looks while a game with automatic start
// has not begun.
constexpr Duration kAutoStartCheck = 1s;

// Null stands for someone who is not in the club, so callers can pass the result of a member
// lookup straight in.
bool IsHostRole(const ClubMember* member) {
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

// All fields as JSON, or one as text, which must be the expected one if that is given.
Reply DescribeField(const QJsonObject& state, const QStringList& arguments) {
    // Three forms share this: no argument gives the whole state, "started" gives its value, and
    // "started true" succeeds when the value matches and otherwise fails with both texts.
    if (arguments.isEmpty())
        return {true, QJsonDocument(state).toJson(QJsonDocument::Compact)};
    if (!state.contains(arguments[0]))
        return Failure("the fields are: " + state.keys().join(' '));
    const QJsonValue value = state[arguments[0]];
    // Handles booleans and whole numbers, the two kinds that the states described here hold. Any
    // other kind would read as 0.
    const QString text = value.isBool() ? (value.toBool() ? "true" : "false") : QString::number(value.toInteger());
    const QString expected = arguments.mid(1).join(' ');
    if (!expected.isEmpty() && text != expected)
        return Failure(QString("%1 is \"%2\", not \"%3\"").arg(arguments[0], text, expected));
    return {true, text};
}

} // namespace

// One ring game on one table. The flags move one way: _started in BeginGame, _ending in EndGame,
// _over in Finish, and nothing sets them back. The table holds a plain pointer to this object and
// the timers capture it, so it has to stay in place for as long as either may use it.
class ClubHosting::Game final : public TableClub {
public:
    // The extensions, copies and approval setting start from the options but live in their own
    // fields, because hosts change them during the game while the stored options stay as created.
    Game(World& world, Clubs& clubs, Table& table, const _s_club_ringgame_option& option)
        : _world(world), _clubs(clubs), _table(table), _option(option), _extensions(option.autoextention),
          _copies(option.autocopy), _authorized(option.authorized_buyin != 0) {
        table.club = this;
        // The seats hold the host club's chips. ToSeat and FromSeat compare a member's balance
        // with this unit to tell whether an exchange is needed.
        table.chipUnit = Unit::Chips(option.club_no);
        if (option.auto_start != 0)
            WatchAutoStart();
    }

    // --- What the table asks

    void Entered(Table&, Tunnel& tunnel) override {
        // The first host to come in brings the first guest. A second visit invites nobody, since
        // the count is no longer 0.
        if (IsHost(tunnel.account.userNo) && _guestsInvited == 0)
            InviteGuest();
        // A viewer who has no club in this game is told the host club's number as his own. Times
        // in the options are minutes and go out as seconds, so a call time of 5 is sent as 300;
        // the end stays 0 until the game has started.
        const Club* own = ClubOf(tunnel.account.userNo);
        tunnel.Send(P_Club_Data_INFO{.union_no = _option.union_all ? UnionNumber() : 0,
                                     .clubNo = _option.club_no,
                                     .my_club_no = own ? own->number : _option.club_no,
                                     .autoStartPlayerCount = _option.auto_start,
                                     .isStarted = _started,
                                     .expireTime = int32_t(_started ? _expire : 0),
                                     .autoExtensionRemainCnt = _extensions,
                                     .isAuthorizedBuyin = _authorized,
                                     .autoCopyRemainCnt = _copies,
                                     .ratholingTime = uint16_t(_option.ratholing * 60),
                                     .isGPSRestriction = _option.restrict_gps != 0,
                                     .isIPRestriction = _option.restrict_ip != 0,
                                     .callTime = uint16_t(_option.call_time_minutes * 60)});
    }

    // Once an end has been asked for, the hand under way is played out but no other may follow,
    // which lets HandClosed finish the game.
    bool MayDeal(const Table&) const override { return _started && !_ending; }

    // Moves chips only when it answers Paid. For Waits the amount stays in the member's balance,
    // so it may be spent meanwhile and Decide has to check it again. Someone without a club here
    // is answered like one who has too little.
    Payment Pay(Table&, Seat& seat, int64_t amount) override {
        ClubMember* member = MemberOf(seat.who.userNo);
        if (!member || member->chips.Amount() < amount)
            return Payment::Short;
        // Hosts buy in without approval, since the decision would be theirs anyway.
        if (_authorized && !IsHost(seat.who.userNo)) {
            // A player has at most one request. Asking again replaces the earlier one and takes a
            // new session number, by which Process tells an outdated decision from a current one.
            std::erase_if(_waiting, [&](const Waiting& one) { return one.userNo == seat.who.userNo; });
            _waiting.push_back({seat.who.userNo, seat.index, amount, _nextSession++});
            return Payment::Waits;
        }
        Charge(*member, seat, amount);
        return Payment::Paid;
    }

    // A player who is no longer a member, who left or was removed while seated, is paid into the pool of the club
    // that the seat was paid from, as the chips that he held off the table are.
    void PayOut(Table&, const Seat& seat, int64_t chips) override {
        // A request must not outlive the seat it was made for, or a host could still approve a
        // player who has gone.
        std::erase_if(_waiting, [&](const Waiting& one) { return one.userNo == seat.who.userNo; });
        // Looked up before the membership, because a former member can no longer be traced to a
        // club except through the one that his buy-in was recorded under. Without a record the
        // host club's pool takes the chips.
        const auto paid = _results.find(seat.who.userNo);
        if (ClubMember* member = MemberOf(seat.who.userNo)) {
            FromSeat(seat.index, member->chips, chips, "a seat paid out");
            // A seat is often paid out at the end of a hand that its player left, when nothing else tells them.
            if (seat.account && chips > 0)
                _world.TellChanged(*seat.account, {_e_currency::vt_chip});
        } else if (Club* club = _clubs.state.Find(paid != _results.end() ? paid->second.clubNo : _option.club_no)) {
            FromSeat(seat.index, club->pool, chips, "a former member's seat paid into the pool");
        }
        // Finish needs this to count players who left before the end. A seat that never bought in
        // has no record and adds nothing to the results.
        if (paid != _results.end())
            paid->second.paidOut += chips;
    }

    // The other half of EndGame: an end asked for during a hand is carried out here, when that
    // hand closes.
    void HandClosed(Table&) override {
        if (_ending)
            Finish();
    }

    bool Waits(const Seat& seat) const override {
        return std::ranges::any_of(_waiting, [&](const Waiting& one) { return one.userNo == seat.who.userNo; });
    }

    // --- What hosts and players ask

    void Start(Tunnel& tunnel) {
        // The role is tested first, so a player who is no host gets the same answer whether or not
        // the game runs. A finished game still counts as started and cannot be started again.
        const _e_gcs_err_t code = !IsHost(tunnel.account.userNo) ? common_invalid_request
                                  : _started                     ? db_club_cant_game_start
                                                                 : no_error;
        // The answer goes out before BeginGame, so the host has it before the broadcast that the
        // game has started.
        tunnel.Send(P_Club_Game_Start_RES{.errCd = code});
        if (code == no_error)
            BeginGame();
    }

    // Every option is answered to the host who asked; a change that is accepted is also pushed to
    // the whole table.
    void ChangeOption(Tunnel& tunnel, const P_Club_Option_Change_REQ& request) {
        // Returns whether the code was a success, so that a case can push the change on that
        // condition.
        const auto answer = [&](_e_gcs_err_t code, int64_t param1) {
            tunnel.Send(P_Club_Option_Change_RES{.errCd = code, .optTy = request.optTy, .param1 = param1});
            return code == no_error;
        };
        // Covers both a player who is no host and a game that has finished, whose seats are
        // settled and whose row is gone from the lists.
        if (!IsHost(tunnel.account.userNo) || _over)
            return void(answer(common_invalid_request, request.param1));
        switch (request.optTy) {
        case Option::auto_extension_off:
            _extensions = 0;
            if (answer(no_error, 0))
                Push(request.optTy, 0);
            break;
        case Option::auto_copy_off:
            _copies = 0;
            if (answer(no_error, 0))
                Push(request.optTy, 0);
            break;
        case Option::set_authorized_buyin:
            if (request.param1 != 0 && request.param1 != 1)
                return void(answer(common_invalid_parameter, request.param1));
            // Set before the queue is worked through or a guest invited, so that a buy-in arriving
            // from now on already follows the new setting.
            _authorized = request.param1 == 1;
            answer(no_error, request.param1);
            Push(request.optTy, request.param1);
            if (_authorized)
                InviteGuest();
            // Nobody waits for a host who no longer decides.
            if (!_authorized)
                while (!_waiting.empty())
                    Decide(_waiting.front(), true);
            break;
        // Before the start there is no end to move, so the two refusals differ in their code.
        // Accepted are 1 to 1440 minutes: 30 adds 1800 seconds to the present end, and the table
        // is told both the 30 and the new end.
        case Option::set_extend_table_duration:
            if (!_started || request.param1 <= 0 || request.param1 > 24 * 60)
                return void(answer(!_started ? db_club_cant_game_start : common_invalid_parameter, request.param1));
            _expire += request.param1 * 60;
            ScheduleEnd();
            ListEnd();
            answer(no_error, request.param1);
            Push(request.optTy, request.param1, _expire);
            break;
        case Option::set_disband_table:
            // Answer and push come first, because between hands EndGame finishes at once and would
            // otherwise send the results before the reason for them.
            answer(no_error, 0);
            Push(request.optTy, 0);
            EndGame();
            break;
        default: answer(common_invalid_parameter, request.param1); break;
        }
    }

    // Names and countries come from the seat, as a request keeps just the numbers. A request whose
    // seat is empty is left out of the list.
    void List(Tunnel& tunnel) {
        P_Club_Auth_Buyin_List_RES answer;
        if (!IsHost(tunnel.account.userNo))
            answer.errCd = common_invalid_request;
        else
            for (const Waiting& one : _waiting)
                if (const Seat* seat = _table.SeatAt(one.seat))
                    answer.userDataList.push_back({.userNo = one.userNo,
                                                   .nickname = seat->who.nickname,
                                                   .buyinChip = one.amount,
                                                   .tbSessionNo = one.session,
                                                   .flag = seat->who.country});
        tunnel.Send(answer);
    }

    // Both the player and the session must match. If a player asks in session 1 and again in
    // session 2, a decision that still names session 1 is refused as an invalid parameter and the
    // newer request goes on waiting.
    void Process(Tunnel& tunnel, const P_Club_Auth_Buyin_Process_REQ& request) {
        const auto waiting = std::ranges::find_if(_waiting, [&](const Waiting& one) {
            return one.userNo == request.userNo && one.session == request.tbSessionNo;
        });
        const _e_gcs_err_t code = !IsHost(tunnel.account.userNo) ? common_invalid_request
                                  : waiting == _waiting.end()    ? common_invalid_parameter
                                                                 : no_error;
        // Sent before Decide, so the host's own answer precedes the broadcast of the outcome. It
        // repeats what the host chose; the broadcast may still say no if the chips are gone.
        tunnel.Send(P_Club_Auth_Buyin_Process_RES{.errCd = code, .userNo = request.userNo, .isAuth = request.isAuth});
        if (code == no_error)
            Decide(*waiting, request.isAuth);
    }

    // A seated player who wants to leave announces it and plays on for the call time; then the player may go.
    void StartCallTime(Tunnel& tunnel) {
        Seat* seat = _table.SeatOf(tunnel);
        const auto seconds = uint16_t(_option.call_time_minutes * 60);
        // A call time of 0 minutes means that the game has none. An entry in _callTimes means that
        // one is running for this seat, and a second must not restart it.
        const _e_gcs_err_t code = !seat                                              ? not_sitdown
                                  : seconds == 0 || _callTimes.contains(seat->index) ? common_invalid_request
                                                                                     : no_error;
        tunnel.Send(P_Call_Time_Start_RES{.errCd = code, .remainTime = seconds});
        if (code != no_error)
            return;
        const int index = seat->index;
        // Kept for the timer because the seat can change hands during the call time. The seat
        // number alone would then announce the end for a newcomer.
        const int64_t userNo = seat->who.userNo;
        _table.Broadcast(P_Call_Time_Start_INFO{.seatIdx = int8_t(index), .remainTime = seconds});
        _callTimes[index] = _world.scheduler.After(std::chrono::seconds(seconds), [this, index, userNo] {
            _callTimes.erase(index);
            if (const Seat* still = _table.SeatAt(index); still && still->who.userNo == userNo)
                _table.Broadcast(P_Call_Time_Data_INFO{.isEnd = true, .seatDataList = {{.seatIdx = int8_t(index)}}});
        });
    }

    // --- For the switches

    void SitScripted(const Persona& who, int index, int64_t amount) {
        // Takes the seat first and pays afterwards, since Pay needs a seat to charge or to note in
        // the request. Then there are three outcomes: paid chips are approved, a waiting request
        // keeps the seat, and anything else gives the seat up again.
        Seat& seat = _table.SitDownScripted(index, who);
        if (Pay(_table, seat, amount) == Payment::Paid)
            _table.Approve(seat, amount);
        else if (!std::ranges::any_of(_waiting, [&](const Waiting& one) { return one.userNo == who.userNo; }))
            _table.Unseat(index); // no chips for it
    }

    // A house member of the club (a plain member) comes and sits down with the smallest buy-in once a host is at the
    // game, and another once a host wants buy-ins approved, so that the host sees players join and ask for approval.
    void InviteGuest() {
        // Guests come to lively worlds alone, two per game at most, and not to a table without a
        // smallest buy-in, where there would be no amount to sit down with.
        if (!_world.lively || _guestsInvited == kGuests || _table.stake.minBuyIn <= 0)
            return;
        // Counted when the visit is planned, not when somebody sits down. So a host who comes in
        // twice within the delay does not bring two guests, and a visit that finds no seat or
        // member still uses one up.
        ++_guestsInvited;
        // The seat and the member are chosen when the delay is over, because either may have
        // changed since the invitation.
        _guests.push_back(_world.scheduler.After(kGuestAfter, [this] {
            const Club* club = OwnClub();
            const int seat = FreeSeat();
            // Without a club or a free seat the loop runs over an empty list and nothing happens.
            // Members who have an account in this world are passed over, as are those seated
            // already or too poor for the smallest buy-in; the first one left sits down.
            for (const ClubMember& member : club&& seat >= 0 ? club->members : std::deque<ClubMember>{})
                if (member.role == Role::Member && !_world.accounts.ByUserNo(member.who.userNo) &&
                    member.chips.Amount() >= _table.stake.minBuyIn && !IsSeated(member.who.userNo))
                    return SitScripted(member.who, seat, _table.stake.minBuyIn);
        }));
    }

    // The lowest free index, or -1 at a full table. The table's map holds taken seats, so an index
    // that is missing there is free.
    int FreeSeat() const {
        const std::map<int, Seat>& seats = _table.Seats();
        for (int index = 0; index < _table.stake.seats; ++index)
            if (!seats.contains(index))
                return index;
        return -1;
    }

    bool IsSeated(int64_t userNo) const {
        return std::ranges::any_of(_table.Seats(), [&](const auto& seat) { return seat.second.who.userNo == userNo; });
    }

    // A host's decision on whoever waits, as the approval list would send it.
    bool DecideFor(int64_t userNo, bool accept) {
        // Goes by the player alone, without a session, which is enough because Pay keeps one
        // request per player.
        const auto waiting = std::ranges::find(_waiting, userNo, &Waiting::userNo);
        if (waiting == _waiting.end())
            return false;
        Decide(*waiting, accept);
        return true;
    }

    void MoveEnd(int64_t secondsFromNow) {
        // Counted from now, not from the former end: 30 ends the game in half a minute. A negative
        // number gives an end in the past, which ScheduleEnd treats as due at once.
        _expire = _world.scheduler.UnixSeconds() + secondsFromNow;
        ScheduleEnd();
        ListEnd();
        _table.Broadcast(P_Club_Game_Update_INFO{
            .expireTime = int32_t(_expire), .autoExtensionRemainCnt = _extensions, .autoCopyRemainCnt = _copies});
    }

    QJsonObject Describe() const {
        // The remaining time is given as 0 before the start, when there is no end to count
        // towards.
        return {{"started", _started},
                {"remaining", qint64(_started ? _expire - _world.scheduler.UnixSeconds() : 0)},
                {"extensions", int{_extensions}},
                {"copies", int{_copies}},
                {"authorized", _authorized},
                {"waiting", int(_waiting.size())},
                {"over", _over}};
    }

    Table& GetTable() const { return _table; }

private:
    // A buy-in that a host has yet to decide on. The amount is what was asked for; nothing has
    // been taken for it.
    struct Waiting {
        int64_t userNo = 0;
        int seat = 0;
        int64_t amount = 0;
        int32_t session = 0;
    };
    // One player's account over the whole game, across several buy-ins and seats. What he won or
    // lost is paidOut plus what still lies at his seat, less boughtIn.
    struct Result {
        QString nickname;
        int64_t boughtIn = 0;
        int64_t paidOut = 0;
        int32_t clubNo = 0; // whose chips paid the buy-ins
    };

    // Looked up by number on each use instead of being kept, so a club that no longer exists shows
    // as null and callers must allow for that.
    Club* OwnClub() const { return _clubs.state.Find(_option.club_no); }
    int32_t UnionNumber() const {
        const Club* club = OwnClub();
        return club ? club->unionNumber : 0;
    }

    // The player's club for this game: the host club, or at a union's game another club of that union.
    Club* ClubOf(int64_t userNo) const {
        for (Club* club : _clubs.state.ClubsOf(userNo))
            if (club->number == _option.club_no)
                return club;
        // 0 stands for no union. It must not be compared, or clubs outside any union would all
        // count as belonging together.
        const int32_t unionNo = _option.union_all ? UnionNumber() : 0;
        for (Club* club : _clubs.state.ClubsOf(userNo))
            if (unionNo != 0 && club->unionNumber == unionNo)
                return club;
        return nullptr;
    }

    ClubMember* MemberOf(int64_t userNo) const {
        Club* club = ClubOf(userNo);
        return club ? club->Member(userNo) : nullptr;
    }

    // Asks the host club alone. At a union's game, a manager of another club of the union pays and
    // plays like any guest but decides nothing.
    bool IsHost(int64_t userNo) const {
        const Club* club = OwnClub();
        return club && IsHostRole(club->Member(userNo));
    }

    // A member of another club of the union pays in his own club's chips, which the union changes into the game's.
    void ToSeat(Balance& from, int seat, int64_t amount, const QString& why) {
        if (from.GetUnit() == _table.chipUnit)
            return void(_world.ledger.Move(from, _table.SeatParty(seat), amount, why));
        if (_world.ledger.Move(from, Party::House("a union game's exchange"), amount, why))
            _table.Book(Party::House("a union game's exchange"), _table.SeatParty(seat), amount, why);
    }

    // The reverse of ToSeat, in reverse order: the chips first leave the seat in the table's unit,
    // then the house pays the same amount in the receiver's unit.
    void FromSeat(int seat, Balance& to, int64_t amount, const QString& why) {
        if (to.GetUnit() == _table.chipUnit)
            return void(_world.ledger.Move(_table.SeatParty(seat), to, amount, why));
        _table.Book(_table.SeatParty(seat), Party::House("a union game's exchange"), amount, why);
        _world.ledger.Move(Party::House("a union game's exchange"), to, amount, why);
    }

    // Takes the chips and records them but does not hand them to the player; callers that decide
    // by themselves follow it with the table's Approve. Repeated buy-ins add up: 4000 and later
    // 2000 stand as 6000 bought in, with one place in the order.
    void Charge(ClubMember& member, const Seat& seat, int64_t amount) {
        const Persona& who = seat.who;
        ToSeat(member.chips, seat.index, amount, "a buy-in");
        Result& result = _results[who.userNo];
        // Noted here because the member may have left the club by the time the seat is paid out.
        result.clubNo = member.chips.GetUnit().club;
        result.nickname = who.nickname;
        result.boughtIn += amount;
        if (std::ranges::find(_order, who.userNo) == _order.end())
            _order.push_back(who.userNo);
    }

    // Takes the request by value on purpose. Callers pass an element of _waiting, and the first
    // line erases that element, so a reference would dangle. Erasing before any return also lets
    // the loop that empties the queue in ChangeOption come to an end.
    void Decide(Waiting waiting, bool accept) {
        std::erase_if(_waiting, [&](const Waiting& one) { return one.userNo == waiting.userNo; });
        Seat* seat = _table.SeatAt(waiting.seat);
        // The player may have left while waiting, and someone else may sit there now, so the seat
        // number alone is not enough.
        if (!seat || seat->who.userNo != waiting.userNo)
            return;
        ClubMember* member = MemberOf(waiting.userNo);
        // An acceptance turns into a refusal if the player is no longer a member or has spent the
        // chips since asking. This comes before the broadcast, so that the table hears the real
        // outcome, and it guarantees that member is not null when it is charged.
        accept = accept && member && member->chips.Amount() >= waiting.amount;
        const Club* club = ClubOf(waiting.userNo);
        _table.Broadcast(P_Club_Auth_Buyin_Process_INFO{.userNo = waiting.userNo,
                                                        .isAuth = accept,
                                                        .club_no = club ? club->number : _option.club_no,
                                                        .union_no = _option.union_all ? UnionNumber() : 0});
        if (!accept)
            return _table.Refuse(*seat);
        Charge(*member, *seat, waiting.amount);
        _table.Approve(*seat, waiting.amount);
    }

    // The second value is used for an extended duration, where it carries the new end; other
    // options leave it 0.
    void Push(Option option, int64_t param1, int64_t param2 = 0) {
        _table.Broadcast(P_Club_Option_Change_INFO{.optTy = option, .param1 = param1, .param2 = param2});
    }

    // Looks once and sets itself up again until enough players are ready or the game has started
    // another way. With auto_start at 2, two seats that hold chips are enough; reserved seats and
    // those still without chips do not count.
    void WatchAutoStart() {
        _autoStart = _world.scheduler.After(kAutoStartCheck, [this] {
            const auto ready = std::ranges::count_if(
                _table.Seats(), [](const auto& entry) { return !entry.second.reserved && entry.second.chips > 0; });
            if (_started)
                return;
            if (ready >= _option.auto_start)
                return BeginGame();
            WatchAutoStart();
        });
    }

    // Reached from a host's request and from the automatic start. _started must be set first,
    // because ListEnd does nothing without it and MayDeal refuses hands; the table is resumed
    // last, when the end is known and announced.
    void BeginGame() {
        _started = true;
        _autoStart.Cancel();
        // A running time of 60 minutes puts the end 3600 seconds from now.
        _expire = _world.scheduler.UnixSeconds() + int64_t(_option.running_time) * 60;
        ScheduleEnd();
        ListEnd();
        _table.Broadcast(P_Club_Game_Start_INFO{.expireTime = int32_t(_expire),
                                                .isAutoStart = _option.auto_start != 0,
                                                .isAutoExtension = _extensions > 0});
        _table.Resume();
    }

    // The club's list shows a started game's end, wherever the end has moved to.
    void ListEnd() {
        if (!_started)
            return;
        // Goes through every club's rows and matches the table number, so it need not know under
        // which club the game is listed.
        for (auto& rows : _clubs.ringGames.games)
            for (_s_club_list_info& row : rows.second)
                if (row.table_no == _table.number) {
                    row.is_start = true;
                    row.time = int32_t(_expire);
                }
        _clubs.PushGameLists();
    }

    // To be called after each change of _expire, since the timer is set for a span and does not
    // follow the field. An end that has passed counts as 0 seconds left.
    void ScheduleEnd() {
        const int64_t left = std::max<int64_t>(0, _expire - _world.scheduler.UnixSeconds());
        _end = _world.scheduler.After(std::chrono::seconds(left), [this] { TimeUp(); });
    }

    // An automatic extension adds the game's running time again; without one the game ends after the hand.
    void TimeUp() {
        // With 2 extensions and 60 minutes, the time runs out after one hour and again after two,
        // and the third time the game ends. The new span is added to the old end and not to the
        // present, so the hours stay whole.
        if (_extensions > 0) {
            --_extensions;
            _expire += int64_t(_option.running_time) * 60;
            ScheduleEnd();
            ListEnd();
            _table.Broadcast(P_Club_Game_Update_INFO{
                .expireTime = int32_t(_expire), .autoExtensionRemainCnt = _extensions, .autoCopyRemainCnt = _copies});
            return;
        }
        EndGame();
    }

    // _ending is set first so that no new hand can be dealt. Between hands the game finishes here;
    // otherwise HandClosed does it after the hand under way. The timers are cancelled because
    // neither a start nor another end may follow.
    void EndGame() {
        _ending = true;
        _end.Cancel();
        _autoStart.Cancel();
        if (_table.GetPhase() == Table::Phase::Idle)
            Finish();
    }

    // Every viewer is told what each player won or lost, and every seat is paid out.
    void Finish() {
        // The game can be asked to finish more than once, for instance by a hand that closes after
        // the end. Only the first call may pay out and lower the club's count of open games.
        if (_over)
            return;
        _over = true;
        P_Club_Game_Result_INFO result;
        for (const int64_t userNo : _order) {
            const Result& one = _results.at(userNo);
            // What was paid out earlier and what lies at the seat now, top-up included. Someone
            // who bought in for 5000 and sits with 6500 shows +1500; one who left with 3000 of
            // 5000 shows -2000. Summed before the seats are cleared below.
            int64_t chips = one.paidOut;
            for (const auto& [index, seat] : _table.Seats())
                if (seat.who.userNo == userNo)
                    chips += seat.chips + seat.topUp;
            result.resultList.push_back(
                {.nickname = one.nickname, .buyinTotal = one.boughtIn, .winLossTotal = chips - one.boughtIn});
        }
        _table.Broadcast(result);
        // The seat numbers are copied first because refusing a seat may change the map of seats,
        // which must not happen while it is being walked. For the same reason each seat is looked
        // up anew.
        std::vector<int> seated;
        for (const auto& [index, seat] : _table.Seats())
            seated.push_back(index);
        for (const int index : seated)
            if (Seat* seat = _table.SeatAt(index))
                _table.Refuse(*seat);
        // After this the game is in no list. It runs before PushGameLists, so clients receive
        // lists without the row.
        for (auto& rows : _clubs.ringGames.games)
            std::erase_if(rows.second, [&](const _s_club_list_info& row) { return row.table_no == _table.number; });
        // Kept from falling below 0, in case the count does not include this game.
        if (Club* club = OwnClub())
            club->openGames = std::max(0, club->openGames - 1);
        _clubs.PushGameLists();
    }

    World& _world;
    Clubs& _clubs;
    Table& _table;
    // A copy, as created. Settings that hosts can change are in the fields that follow.
    _s_club_ringgame_option _option;
    uint8_t _extensions = 0;
    uint8_t _copies = 0;
    bool _authorized = false;
    bool _started = false;
    bool _ending = false; // after the hand under way
    bool _over = false;
    int64_t _expire = 0; // Unix seconds
    Timer _end;
    Timer _autoStart;
    // An entry exists while the call time of that seat runs; the timer removes it.
    std::map<int, Timer> _callTimes; // by seat
    static constexpr int kGuests = 2;
    static constexpr std::chrono::seconds kGuestAfter{6};
    int _guestsInvited = 0;
    std::vector<Timer> _guests;
    std::vector<Waiting> _waiting;
    // Rises with each request, so a number is not used twice within a game.
    int32_t _nextSession = 1;
    // By player. Entries stay after a player leaves, since the results at the end list everyone
    // who bought in.
    std::map<int64_t, Result> _results;
    std::vector<int64_t> _order; // of the first buy-in
};

// What the tables of a club's tournament tell their viewers of the club.
class ClubHosting::TournamentTables final : public TableClub {
public:
    // Keeps the club's numbers and a copy of the options instead of the club itself, so nothing
    // here depends on the club staying where it is. The union is the one at the tournament's
    // creation.
    TournamentTables(const Club& club, const _s_club_sng_option& common)
        : _club(club.number), _union(club.unionNumber), _common(common) {}

    // Public because the handlers for hosts change these directly. The switch sets this for
    // viewers who enter later and for new applications.
    bool authorized = false;
    // Not owned; the play that the tournament was added to holds it.
    Tournament* tournament = nullptr;
    std::vector<_s_autho_reg> waiting; // registrations that wait for a host, in the order asked

    void Entered(Table&, Tunnel& tunnel) override {
        tunnel.Send(P_Club_Data_INFO{.union_no = _common.union_all ? _union : 0,
                                     .clubNo = _club,
                                     .my_club_no = _club,
                                     .isStarted = true,
                                     .isAuthorizedBuyin = authorized,
                                     .isGPSRestriction = _common.restrict_gps != 0,
                                     .isIPRestriction = _common.restrict_ip != 0});
    }
    // The table's questions get fixed answers: dealing is not held back by a host, and no chips
    // are bought or paid out at the seat. A tournament's money goes through the purse and pool set
    // in AddTournament.
    bool MayDeal(const Table&) const override { return true; }
    Payment Pay(Table&, Seat&, int64_t) override { return Payment::Short; }
    void PayOut(Table&, const Seat&, int64_t) override {}
    void HandClosed(Table&) override {}
    bool Waits(const Seat&) const override { return false; }

private:
    int32_t _club;
    int32_t _union;
    _s_club_sng_option _common;
};

// Sets the hooks and handlers that lead into the games. They capture this object, so it must not
// go away while the world can still call them.
ClubHosting::ClubHosting(World& world, Clubs& clubs, Dealer& dealer, TournamentPlay& play)
    : _world(world), _clubs(clubs), _dealer(dealer), _play(play) {
    InstallTournamentHosting();
    // The point where ring games come into being. The table number decides: without stored options
    // the table is not a club's ring game and gets no Game.
    dealer.opened = [this](Table& table) {
        const auto option = _clubs.ringGames.ringOptions.find(table.number);
        if (option != _clubs.ringGames.ringOptions.end())
            _games[table.number] = std::make_unique<Game>(_world, _clubs, table, option->second);
    };

    // Deduces the request type from the handler's signature, so one line registers each of them.
    // It is for handlers that take the request itself and have no error answer of their own for a
    // table without a game; such a case is reported as a fault.
    const auto route = [this]<class Request>(void (Game::*handler)(Tunnel&, const Request&)) {
        _world.router.On<Tunnel, Request>([this, handler](Tunnel& tunnel, const Request& request) {
            if (Game* game = GameAt(tunnel))
                (game->*handler)(tunnel, request);
            else
                _world.Fault("a club game's request from a table that runs no club game");
        });
    };
    route(&Game::ChangeOption);
    route(&Game::Process);
    _world.router.On<Tunnel, P_Club_Game_Start_REQ>([this](Tunnel& tunnel, const P_Club_Game_Start_REQ&) {
        if (Game* game = GameAt(tunnel))
            game->Start(tunnel);
        else
            tunnel.Send(P_Club_Game_Start_RES{.errCd = common_invalid_request});
    });
    _world.router.On<Tunnel, P_Call_Time_Start_REQ>([this](Tunnel& tunnel, const P_Call_Time_Start_REQ&) {
        if (Game* game = GameAt(tunnel))
            game->StartCallTime(tunnel);
        else
            tunnel.Send(P_Call_Time_Start_RES{.errCd = common_invalid_request}); // only club tables have one
    });
    _world.router.On<Tunnel, P_Club_Auth_Buyin_List_REQ>([this](Tunnel& tunnel, const P_Club_Auth_Buyin_List_REQ&) {
        if (Game* game = GameAt(tunnel))
            game->List(tunnel);
        else
            tunnel.Send(P_Club_Auth_Buyin_List_RES{.errCd = common_invalid_request});
    });

    Switches& switches = _world.switches;
    switches.Add("club-sit TABLE USER SEAT CHIPS", [this](const QStringList& words) {
        Game* game = GameNumbered(words.value(0));
        const std::optional<Persona> who = _clubs.state.PersonaNamed(words.value(1));
        bool isSeat = false, isAmount = false;
        const int seat = words.value(2).toInt(&isSeat);
        const int64_t chips = words.value(3).toLongLong(&isAmount);
        if (!game || !who || !isSeat || !isAmount || chips <= 0)
            return Failure("no such club game, player, seat or amount");
        if (seat < 0 || seat >= game->GetTable().stake.seats || game->GetTable().SeatAt(seat))
            return Failure("that seat is not free");
        // Amounts are kept in hundredths, so 50 typed here becomes 5000.
        game->SitScripted(*who, seat, chips * 100);
        return Reply{};
    });
    // A game that the club's master creates, as a host would with the creation popup: 1/2 for 20 to 100 big blinds,
    // an hour, starting by itself with two players.
    switches.Add("club-game CLUB NAME [approval] [calltime MIN] [ratholing MIN]", [this](const QStringList& words) {
        Club* club = _clubs.state.Find(words.value(0).toInt());
        const QString name = words.value(1);
        if (!club || name.size() < 4)
            return Failure("no such club, or a name of fewer than 4 letters");
        // Reads the number behind an optional word: "calltime 5" gives 5. A missing word has index
        // -1 and gives 0, which means that the setting is off; so does a word without a number
        // after it.
        const auto minutesAfter = [&](const QString& word) {
            const qsizetype at = words.indexOf(word);
            return uint8_t(at > 0 ? words.value(at + 1).toInt() : 0);
        };
        _clubs.OpenRingGame(*club, {.club_no = club->number,
                                    .game_type = int32_t(_e_si_no::HO_NORMAL),
                                    .table_name = name,
                                    .max_player = 9,
                                    .action_time = 20,
                                    .sb = 100,
                                    .bb = 200,
                                    .min_buy_in = 20,
                                    .max_buy_in = 100,
                                    .auto_start = 2,
                                    .running_time = 60,
                                    .ratholing = minutesAfter("ratholing"),
                                    .authorized_buyin = uint8_t(words.contains("approval")),
                                    .call_time_minutes = minutesAfter("calltime")});
        // The counterpart of the decrease in Finish. Whoever opens a game counts it.
        ++club->openGames;
        return Reply{};
    });
    switches.Add("club-decide TABLE USER accept|reject", [this](const QStringList& words) {
        Game* game = GameNumbered(words.value(0));
        const std::optional<Persona> who = _clubs.state.PersonaNamed(words.value(1));
        if (!game || !who || (words.value(2) != "accept" && words.value(2) != "reject"))
            return Failure("no such club game or player, or neither accept nor reject");
        if (!game->DecideFor(who->userNo, words.value(2) == "accept"))
            return Failure("that player waits for nothing");
        return Reply{};
    });
    switches.Add("club-game-end TABLE SECONDS", [this](const QStringList& words) {
        Game* game = GameNumbered(words.value(0));
        bool isNumber = false;
        const int64_t seconds = words.value(1).toLongLong(&isNumber);
        if (!game || !isNumber)
            return Failure("no such club game, or no seconds");
        game->MoveEnd(seconds);
        return Reply{};
    });
    switches.Add("club-game-state TABLE [FIELD [EXPECTED]]", [this](const QStringList& words) {
        Game* game = GameNumbered(words.value(0));
        if (!game)
            return Failure("no such club game");
        return DescribeField(game->Describe(), words.mid(1));
    });
}

// Defined here and not in the class, because destroying the owned games and tournament tables
// needs their full types, which exist in this file alone.
ClubHosting::~ClubHosting() = default;

// Turns the club's options into a tournament of the play and connects it to the club. A null mtt
// marks a sit-and-go, so everything read from it has to stay behind that test.
void ClubHosting::AddTournament(const Club& club, _s_club_list_info& row, const _s_club_sng_option& common,
                                const _s_club_mtt_option* mtt) {
    const bool sitAndGo = mtt == nullptr;
    // Late registration is chosen in blind levels but announced in seconds as well: 6 levels of
    // 300 seconds make 1800. A sit-and-go has no start time, late registration or guarantee.
    _s_list_info planned{.si_no = _e_si_no(common.game_type),
                         .tournament_id = row.tour_no,
                         .name = row.name,
                         .buyin = common.buy_in,
                         .fee = common.fee,
                         .time_start = int32_t(sitAndGo ? 0 : mtt->start_dt),
                         .state = _e_state::reg,
                         .startchip = common.start_chip,
                         .lr_time = sitAndGo ? 0 : mtt->lr_value * common.blindup_sec,
                         .prize_pool = sitAndGo ? 0 : mtt->guaranteed,
                         .max_players = sitAndGo ? common.player : mtt->player_max};
    if (!sitAndGo) {
        // Late registration ends with the blind level the host chose; the icon says which extras it sells.
        planned.late_reg_yn = mtt->lr_value > 0;
        planned.lr_type = mtt->lr_value > 0 ? _e_lr_state::blind : _e_lr_state::none;
        // The field is one byte, so the level is limited first: 300 becomes 255 instead of
        // wrapping around to 44.
        planned.lr_bi_value = uint8_t(std::clamp(mtt->lr_value, 0, 255));
        // Two bits: rebuys give 2, add-ons give 1, and both together 3.
        planned.icon = (mtt->num_rebuyin != 0 ? 2 : 0) | (mtt->multiple_addon != 0 ? 1 : 0);
    }
    Tournament& tournament =
        _play.Add(planned, sitAndGo,
                  QJsonObject{{"levelSeconds", common.blindup_sec}, {"tableSeats", 9}, {"players", sitAndGo ? 0 : 12}});
    if (!sitAndGo)
        tournament.extras = Tournament::Extras{.rebuys = mtt->num_rebuyin,
                                               .addOns = mtt->multiple_addon,
                                               .rebuyPrice = mtt->rebuyin_Amount,
                                               .addOnPrice = mtt->addon_Amount};
    const int32_t clubNo = club.number;
    // Finds the club and the member anew on every call. The callbacks below outlive this function,
    // so they hold the club's number and not the reference passed in.
    const auto member = [this, clubNo](const Account& account) {
        Club* found = _clubs.state.Find(clubNo);
        return found ? found->Member(account.userNo) : nullptr;
    };
    // A null purse tells the tournament that the account is not, or no longer, a member; a null
    // pool that the club is gone.
    tournament.money = Tournament::Money{.purse = [member](const Account& account) -> Balance* {
                                             ClubMember* one = member(account);
                                             return one ? &one->chips : nullptr;
                                         },
                                         .pool = [this, clubNo]() -> Balance* {
                                             Club* found = _clubs.state.Find(clubNo);
                                             return found ? &found->pool : nullptr;
                                         },
                                         .clubNo = clubNo};
    auto tables = std::make_unique<TournamentTables>(club, common);
    tables->authorized = common.authorized_buyin != 0;
    tables->tournament = &tournament;
    // The tournament keeps a plain pointer. Moving the owner into the map does not change the
    // object's address, but the entry must remain for as long as the tournament uses it.
    tournament.club = tables.get();
    _tournaments[row.tour_no] = std::move(tables);
    row.gs_no = 1;
    // A sit-and-go's table is known at once and can be listed; for the other kind the row's table
    // number is left as it was.
    if (sitAndGo)
        row.table_no = tournament.SitAndGoTable();
}

// Rows of ring games are skipped by their type, as their tournament number means nothing. clubNo
// is optional and is written on a match alone. The pointer leads into a list of rows and is good
// until that list changes, so use it at once and do not keep it.
_s_club_list_info* ClubHosting::TournamentRow(int32_t tourNo, int32_t* clubNo) {
    for (auto& [owner, rows] : _clubs.ringGames.games)
        for (_s_club_list_info& row : rows)
            if (row.tour_no == tourNo && row.tour_type != _e_tour_type::none) {
                if (clubNo)
                    *clubNo = owner;
                return &row;
            }
    return nullptr;
}

// The host's switch of approval for a club tournament, and its list of waiting registrations, over the login server.
void ClubHosting::InstallTournamentHosting() {
    // Lets the club's games hand each new tournament to AddTournament, which can fill in the row.
    _clubs.ringGames.tournamentCreated = std::bind_front(&ClubHosting::AddTournament, this);
    // An unknown tournament gives no club and therefore no host, so callers need no test of their
    // own before they use its row.
    const auto isHost = [this](const Link& link, int32_t tourNo) {
        int32_t clubNo = 0;
        const Club* club = TournamentRow(tourNo, &clubNo) ? _clubs.state.Find(clubNo) : nullptr;
        return club && IsHostRole(club->Member(link.account->userNo));
    };
    _world.router.On<Link, P_Club_Autho_OnOff_REQ>([this, isHost](Link& link, const P_Club_Autho_OnOff_REQ& request) {
        P_Club_Autho_OnOff_RES answer{.table_no = request.table_no, .on_off = request.on_off};
        // A value other than 0 or 1 gets the same refusal as a player who is no host, and changes
        // nothing.
        if (!isHost(link, request.tour_no) || (request.on_off != 0 && request.on_off != 1))
            answer.result = _e_lcs_err_t::club_not_master;
        else {
            // The setting is held twice: the row shows it in the club's list, and the tables' copy
            // is what viewers and applications go by. Both must change together.
            TournamentRow(request.tour_no)->authorized = request.on_off == 1;
            if (const auto tables = _tournaments.find(request.tour_no); tables != _tournaments.end())
                tables->second->authorized = request.on_off == 1;
        }
        link.Send(answer);
    });
    _world.switches.Add("club-tournament-state NUMBER [FIELD [EXPECTED]]", [this](const QStringList& words) {
        const auto tables = _tournaments.find(words.value(0).toInt());
        if (tables == _tournaments.end())
            return Failure("no such club tournament");
        return DescribeField({{"authorized", tables->second->authorized},
                              {"waiting", int(tables->second->waiting.size())},
                              {"registered", tables->second->tournament->Registered()}},
                             words.mid(1));
    });
    // A member asks to register while a host wants registrations approved, and waits.
    _world.switches.Add("club-tour-apply NUMBER USER", [this](const QStringList& words) {
        const auto tables = _tournaments.find(words.value(0).toInt());
        int32_t clubNo = 0;
        // The club comes from the row, so the tournament has to be listed still; one that has left
        // the list takes no applications here.
        Club* club =
            tables != _tournaments.end() && TournamentRow(tables->first, &clubNo) ? _clubs.state.Find(clubNo) : nullptr;
        const std::optional<Persona> who = _clubs.state.PersonaNamed(words.value(1));
        if (!club || !who || !club->Member(who->userNo))
            return Failure("no such club tournament, or no member of its club of that name");
        if (!tables->second->authorized)
            return Failure("the tournament takes registrations without a host's approval");
        tables->second->waiting.push_back({.user_no = who->userNo,
                                           .buyin_chip = int32_t(tables->second->tournament->buyIn),
                                           .flag = who->country,
                                           .name = who->nickname});
        return Reply{};
    });
    _world.router.On<Link, P_Club_Autho_RegiReq_REQ>(
        [this, isHost](Link& link, const P_Club_Autho_RegiReq_REQ& request) {
            P_Club_Autho_RegiReq_RES answer{.tour_no = request.tour_no, .table_no = request.table_no};
            // A host of a listed tournament that has no tables here gets an empty list without an
            // error.
            if (!isHost(link, request.tour_no))
                answer.errCd = _e_lcs_err_t::club_not_master;
            else if (const auto tables = _tournaments.find(request.tour_no); tables != _tournaments.end())
                answer.list = tables->second->waiting;
            link.Send(answer);
        });
    // A host's decision takes the registration from the waiting ones: an approval enters it.
    const auto decide = [this, isHost](Link& link, int32_t tourNo, int64_t userNo, bool approve) {
        const auto tables = _tournaments.find(tourNo);
        if (!isHost(link, tourNo) || tables == _tournaments.end())
            return _e_lcs_err_t::club_not_master;
        std::vector<_s_autho_reg>& waiting = tables->second->waiting;
        const auto one = std::ranges::find(waiting, userNo, &_s_autho_reg::user_no);
        if (one == waiting.end())
            return _e_lcs_err_t::common_db_no_data;
        // Copied out before the erase, which invalidates the entry that it is read from.
        const Persona who{.userNo = one->user_no, .nickname = one->name, .country = one->flag};
        waiting.erase(one);
        // Admit is asked for approvals alone. If it turns the player down, the host hears that the
        // tournament is full, and the registration has left the waiting list all the same.
        if (approve && !tables->second->tournament->Admit(who))
            return _e_lcs_err_t::maximum_member_tournaments;
        return _e_lcs_err_t::no_error;
    };
    _world.router.On<Link, P_Club_Autho_Buyin_Approve_REQ>(
        [decide](Link& link, const P_Club_Autho_Buyin_Approve_REQ& request) {
            link.Send(P_Club_Autho_Buyin_Approve_RES{.result = decide(link, request.tour_no, request.target_no, true),
                                                     .tour_no = request.tour_no,
                                                     .table_no = request.table_no});
        });
    _world.router.On<Link, P_Club_Autho_Buyin_Reject_REQ>(
        [decide](Link& link, const P_Club_Autho_Buyin_Reject_REQ& request) {
            link.Send(P_Club_Autho_Buyin_Reject_RES{.result = decide(link, request.tour_no, request.target_no, false),
                                                    .tour_no = request.tour_no,
                                                    .table_no = request.table_no});
        });
}

// A request does not say which game it is for, so the game is the one whose table has this
// connection among its viewers. Null means that the table runs no club game.
ClubHosting::Game* ClubHosting::GameAt(const Tunnel& tunnel) {
    for (auto& [number, game] : _games)
        if (std::ranges::count(game->GetTable().Viewers(), &tunnel) > 0)
            return game.get();
    return nullptr;
}

ClubHosting::Game* ClubHosting::GameNumbered(const QString& word) {
    // A word that is no number reads as 0, finds no game and ends in null. "last" takes the
    // highest table number that has options, since the map is sorted by number.
    int number = word.toInt();
    if (word == "last" && !_clubs.ringGames.ringOptions.empty())
        number = _clubs.ringGames.ringOptions.rbegin()->first;
    // A switch may seat a member before any client has opened the table.
    if (!_games.contains(number) && _clubs.ringGames.ringOptions.contains(number))
        _dealer.OpenLobbyTable(number);
    const auto found = _games.find(number);
    return found == _games.end() ? nullptr : found->second.get();
}

} // namespace sandbox
