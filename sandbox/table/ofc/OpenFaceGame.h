// Pineapple Open-face Chinese on the wire. Players act one at a time from the button's left: those in fantasy land
// first, with their boards hidden until the result, then the others street by street. One timer drives it.
#pragma once

#include "protocol/table/OfcMessages.h"
#include "sandbox/table/ofc/Scoring.h"
#include "sandbox/table/rules/Deck.h"
#include "sandbox/table/session/Table.h"

namespace sandbox {

class Dealer;

class OpenFaceGame final : public TableGame {
public:
    // Adds the game with its requests and switches.
    static void Install(Dealer& dealer);

    explicit OpenFaceGame(Table& owner) : table(owner) {}

    void SendOptions(Tunnel& tunnel) const override;
    void SendSnapshot(Tunnel& tunnel) const override;
    void StartHand(const std::vector<int>& ready) override;
    void Rest() override;
    void StopWaitingFor(const Seat& seat) override;
    void TimeRanOut(const Seat& seat) override;
    void Describe(QJsonObject& state) const override;

    struct FantasyLand {
        int64_t userNo = 0;
        int cards = 0;
    };
    // By seat: a board's 13 cards in slot order, then up to four discards.
    using StackedHand = std::map<int, Cards>;

    Table& table;
    // For the hands to come. Journeys set these too.
    std::map<int, FantasyLand> nextFantasyLand;
    std::optional<int> nextButton;
    std::deque<StackedHand> stackedHands;

private:
    using State = gcs_gmOF::_e_state;
    using DealtCards = std::vector<gcs_gmOF::P_Deal_Card>;

    struct Player {
        int seat = 0;
        int fantasyCards = 0;
        Cards cards; // all that the seat will be dealt, laid out like a StackedHand's
        bool stacked = false;
        ofc::Board board = OFCRules::ToBoard();
        DealtCards deal; // empty unless it is this player's turn
        Cards discards;
        Cards lastPlaced;
        bool timedOut = false;

        int Placed() const { return OFCRules::kSlotCount - std::ranges::count(board, OFCRules::kEmpty); }
        int ToPlace() const { return OFCRules::CardsToPlace(std::ssize(deal), fantasyCards > 0); }
    };

    // Dealing and placing: OpenFaceGame.cpp
    void Then(Duration delay, void (OpenFaceGame::*step)());
    void SetState(State state);
    void SeatPlayers(std::vector<int> ready);
    void NextTurn();
    void Deal(Player& player);
    bool IsAwaited(const Seat* seat) const;
    void OnChange(Tunnel& tunnel, const gcs_gmOF::P_Arrange_Card_Change_REQ& request);
    void OnConfirm(Tunnel& tunnel, const gcs_gmOF::P_Arrange_Card_Confirm_REQ& request);
    void Move(const gcs_gmOF::P_Change_Card& move);
    DealtCards ChoosePlacement();
    void PlayForOpponent();
    void PlayPlannedMove();
    void PlayForAbsentee();
    void TimeOut();
    void Confirm();

    // The result and its history: OpenFaceResult.cpp
    void Settle();
    HandRecord Record(const gcs_gmOF::P_Result_INFO& result) const;

    // What viewers are shown: OpenFaceSnapshot.cpp
    bool Owns(const Tunnel& viewer, const Player& player) const;
    bool SeesBoard(const Tunnel& viewer, const Player& player) const;
    gcs_gmOF::P_PCard BoardFor(const Tunnel& viewer, const Player& player) const;
    DealtCards DealFor(const Tunnel& viewer, const Player& player) const;
    uint64_t SeenBy(const Player* viewer) const;
    P_Time_Data TurnTimer() const;

    std::vector<Player> _players;                 // in playing order; they stay until the next hand
    std::deque<std::pair<State, Player*>> _turns; // still to come
    Player* _actor = nullptr;
    std::deque<gcs_gmOF::P_Change_Card> _plan; // the moves that an opponent has yet to show
    std::map<int, int> _points;                // of the last result, by seat
    State _state = State::none;
    int _button = -1;
    Duration _deadline{};
    Timer _step;
};

} // namespace sandbox
