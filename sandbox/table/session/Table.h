// One ring table's session, whatever its game: who watches and sits, buy-ins, sitting out, the house's opponents,
// the pause between hands and the hand histories.
//
// A seat outlives its tunnel when the link is lost, and outlives a request to leave until it has no stake in the hand.
#pragma once

#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEnums.h"
#include "sandbox/core/World.h"
#include "sandbox/table/session/Seat.h"
#include "sandbox/table/session/TableGame.h"

#include <set>

namespace sandbox {

class Table;

// Whoever runs a table in place of the lobby, as a tournament does: it seats its own players with chips that nobody
// buys, keeps no opponents coming and going, and decides when hands may be dealt.
class TableHost {
public:
    virtual ~TableHost() = default;
    // After the viewer has had the table's snapshot.
    virtual void Entered(Table& table, Tunnel& tunnel) = 0;
    virtual bool MayDeal(const Table& table) const = 0;
    // The hand's stacks are final; the next hand is planned after this.
    virtual void HandClosed(Table& table) = 0;
};

// A club's game at an ordinary table: its viewers hear of the game, its buy-ins are paid in the club's chips and may
// wait for a host, and its hands are dealt only while it runs.
class TableClub {
public:
    enum class Payment { Paid, Waits, Short };

    virtual ~TableClub() = default;
    // After the entry's first message, before the table's options.
    virtual void Entered(Table& table, Tunnel& tunnel) = 0;
    virtual bool MayDeal(const Table& table) const = 0;
    virtual Payment Pay(Table& table, Seat& seat, int64_t amount) = 0;
    // The seat's chips go back to its player, who is leaving.
    virtual void PayOut(Table& table, const Seat& seat, int64_t chips) = 0;
    virtual void HandClosed(Table& table) = 0;
    // Whether the seat's buy-in waits for a host.
    virtual bool Waits(const Seat& seat) const = 0;
};

// A hand's history differs by reader, who sees their own cards.
using HandRecord = std::function<P_Hnd_Hst_Data(int64_t readerUserNo)>;

class Table {
public:
    using GameFactory = std::function<std::unique_ptr<TableGame>(Table&)>;
    enum class Phase { Idle, Playing, ShowingResult };
    enum class ResultWait { Acknowledged, Timed };

    // A hosted table's row is its own, and not in the lobby's list.
    Table(World& world, const TableRow& row, const GameFactory& makeGame, TableHost* host = nullptr);

    // --- Viewers and their requests

    void Enter(Tunnel& tunnel);
    // Gives up the viewer's seat, unless it is to be held for their return.
    void Exit(Tunnel& tunnel, bool holdSeat);
    Tunnel* TunnelOf(const Account& account) const;

    void OnSeat(Tunnel& tunnel, const P_Seat_REQ& request);
    void OnBuyIn(Tunnel& tunnel, const P_Buyin_REQ& request);
    void OnOption(Tunnel& tunnel, const P_Change_User_Option_REQ& request);
    void OnTimeOut(Tunnel& tunnel, const P_Timeout_REQ& request);
    void OnResultShown(Tunnel& tunnel, const P_Stage_End_Complete_REQ& request);
    void OnBackground(Tunnel& tunnel, const P_App_GS_BackGround_REQ& request);
    void OnFront(Tunnel& tunnel, const P_App_GS_Front_REQ& request);
    void OnEmoji(Tunnel& tunnel, const P_Emoji_REQ& request);
    void OnChat(Tunnel& tunnel, const P_Chat_REQ& request);
    void OnHistory(Tunnel& tunnel, const P_Hnd_Hst_List_REQ& request);

    // --- For the game

    // Numbers the hand and announces who is in it.
    void BeginHand(const std::vector<int>& players);
    // The seat has no more stake in the hand. It is gone after this call if its player was leaving.
    void Withdraw(Seat& seat);
    // Sits the player out if the time-out cost them the hand or was not their first in a row.
    void NoteTimeOut(Seat& seat, bool lostHand);
    // Call once the stacks are final. The next hand waits until the viewers have shown the result, which is expected
    // to take `playback`, or just that long in a game whose viewers do not acknowledge it.
    void FinishHand(HandRecord record, Duration playback, ResultWait wait = ResultWait::Acknowledged);

    void Broadcast(MessageView message) const;
    // What the table's money is, and the chips it holds on seats and in the hand under way; nothing at a tournament's
    // table, whose chips are no money.
    Unit chipUnit;
    int64_t ChipsHeld() const;
    bool HoldsMoney() const { return !_host; }
    // Writes down value that comes to a seat or leaves it, from or to outside the table; it is the seat's
    // holder who changes the seat's chips.
    bool Book(Party from, Party to, int64_t amount, const QString& why);
    Party SeatParty(int index) const;
    const std::vector<Tunnel*>& Viewers() const { return _viewers; }
    const std::map<int, Seat>& Seats() const { return _seats; }
    Seat* SeatAt(int index);
    Seat* SeatOf(const Tunnel& tunnel);
    uint32_t StateOf(const Seat& seat) const;
    static P_User_Data UserData(const Persona& who, int64_t chips);
    Phase GetPhase() const { return _phase; }
    int64_t HandNumber() const { return _handNumber; }
    TableGame& GetGame() { return *_game; }

    // --- For a host

    // Seats a player with these chips, between hands; an account's seat takes its tunnel when it enters.
    Seat& Place(int index, const Persona& who, Account* account, int64_t chips);
    // Takes the seat away, with its chips, and tells the viewers.
    void Unseat(int index);
    // The player sat down there on another device, whose link has gone: the seat waits, sitting out.
    void SeatAway(Account& account, int index, int64_t chips);
    void SetChips(Seat& seat, int64_t chips);
    void Return(Seat& seat) { ComeBack(seat); }
    void Resume() { Wake(); }
    bool IsHosted() const { return _host != nullptr; }

    // --- For a club's game

    TableClub* club = nullptr;
    // A scripted member takes a seat and is to buy in, as a client would.
    Seat& SitDownScripted(int index, const Persona& who);
    // A buy-in that waited for a host: the chips are paid, or the seat is given up.
    void Approve(Seat& seat, int64_t amount) { AddChips(seat, amount); }
    void Refuse(Seat& seat) { StandUp(seat); }
    // Keeps a seat whose buy-in waits for a host from expiring meanwhile.
    static void Hold(Seat& seat) { seat.expiry.Cancel(); }

    // What a tournament table tells its viewers about itself.
    struct Tourney {
        int32_t number = 0;
        _e_tour_type type{};
        bool started = false;
    } tourney;

    // --- For journeys

    // Replaces the opponents. From then on none comes or goes, and they only check and call unless scripted.
    void Arrange(const std::vector<Occupant>& opponents);
    bool IsArranged() const { return _arranged; }
    // How many more hands may start; no limit when empty.
    void AllowHands(std::optional<int> count);
    Persona FreePersona();
    void KickEveryone();
    QJsonObject Describe() const;
    // The next buy-in request is taken and then refused with this code, as a payment that fails is.
    std::optional<_e_gcs_err_t> failNextBuyIn;

    World& world;
    const int number;
    const QString name;
    Stake stake;
    Random random;

private:
    void SendSnapshot(Tunnel& tunnel);
    void Announce(const Seat& seat, uint32_t bit, bool set) const;
    void Confirm(const Seat& seat, uint32_t bit, bool set) const;
    void Publish() const;

    _e_gcs_err_t SitDown(Tunnel& tunnel, int index);
    void SitOut(Seat& seat);
    void ComeBack(Seat& seat);
    void StandUp(Seat& seat);
    void Remove(Seat& seat);
    void ExpireAfter(Seat& seat, Duration delay);

    void Reserve(Seat& seat);
    void PromptBuyIn(const Seat& seat) const;
    _e_gcs_err_t CheckBuyIn(const Seat* seat, int64_t amount) const;
    void AddChips(Seat& seat, int64_t amount);
    void ApplyTopUp(Seat& seat);

    void FollowLobby();
    void SeatOpponent(const Occupant& occupant);
    void ManageOpponents();
    void InviteOpponent();

    void StopAwaiting(Tunnel& tunnel);
    void CloseHand();
    bool SeatsOnlyOpponents() const;
    bool IsDeserted() const;
    void Wake();
    void StartHandAfter(Duration delay);
    void StartHand();

    std::map<int, Seat> _seats;
    std::vector<Tunnel*> _viewers;
    std::set<Tunnel*> _inBackground;
    std::set<Tunnel*> _showingResult;
    std::unique_ptr<TableGame> _game;

    Phase _phase = Phase::Idle;
    Timer _pause;
    int64_t _handNumber;
    std::map<int64_t, HandRecord> _histories;
    std::map<int, int64_t> _chipsAtStart; // by seat, of the hand under way

    size_t _usualCrowd = 0;
    bool _running = false; // hands are following each other, so a newcomer owes a blind
    bool _arranged = false;
    std::optional<int> _handsAllowed;
    TableHost* _host = nullptr;
};

} // namespace sandbox
