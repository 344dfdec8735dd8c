// Hold'em and Omaha on the wire. The rules are Hand's; this class adds the order of messages, the pace and the waits
// for players. One timer drives it: each step ends by scheduling the next, or the deadline of a prompt.
#pragma once

#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "sandbox/table/holdem/HandLog.h"
#include "sandbox/table/rules/Strategy.h"
#include "sandbox/table/session/Table.h"

namespace sandbox {

class Dealer;

class HoldemGame final : public TableGame {
public:
    // Adds the two games with their requests and switches.
    static void Install(Dealer& dealer);

    explicit HoldemGame(Table& owner) : table(owner) {}

    void SendOptions(Tunnel& tunnel) const override;
    void SendSnapshot(Tunnel& tunnel) const override;
    void StartHand(const std::vector<int>& ready) override;
    void StopWaitingFor(const Seat& seat) override;
    void TimeRanOut(const Seat& seat) override;
    void Welcome(const Seat& seat) override;
    void Describe(QJsonObject& state) const override;
    int64_t ChipsInPlay() const override { return _round ? _round->hand.TotalPot() : 0; }

    Table& table;
    // Set by journeys, and used up by the hands to come.
    std::optional<int> nextButton;
    std::deque<StackedCards> stackedDecks;

private:
    enum class Prompt { None, Blind, Move, Proposal, Consent, Insurance };

    // Everything that lasts one hand. It stays until the next, for `table-state`.
    struct Round {
        Hand hand;
        HandLog log;
        Insurance insurance;
        uint32_t state = CO_STATE_START_TIME;
        std::vector<std::pair<int, Blind>> blindsDue;
        std::map<int, uint32_t> lastMoves; // on this street
        std::set<int> shown;
        std::set<int> foldedOnRiver;
        std::vector<InsuranceOffer> offers; // not yet answered
        std::vector<Run> runs;              // once settled
        int proposer = 0, confirmer = 0;
        _e_rit proposal{};
        // The time limit of the proposer's last prompt, which bought time leaves as it is.
        mutable uint16_t proposalTime = 0;

        Prompt prompt = Prompt::None;
        int prompted = -1; // the seat, except for insurance
        Duration deadline{};
    };

    // Dealing and betting: HoldemGame.cpp
    void Then(Duration delay, void (HoldemGame::*step)());
    void Await(Prompt prompt, int seat, Duration time);
    bool IsAwaited(const Seat* seat, Prompt prompt) const;
    void SetState(uint32_t state);
    void SyncStacks();
    std::vector<Player> ChoosePlayers(const std::vector<int>& ready);
    void PostAntes();
    void BeginBlinds();
    void AskBlind();
    void OnBlind(Tunnel& tunnel, const P_Blind_REQ& request);
    void PostBlind();
    void DealHoleCards();
    void NextTurn();
    void OfferEarlyChoices();
    void OnSelect(Tunnel& tunnel, const P_Select_REQ& request);
    void PlayForSeat();
    void MissTurn();
    void TimeOut();
    void Announce(const Move& move);
    void CloseStreet();
    void DealStreet();

    // From the last bet to the result: HoldemEnding.cpp
    std::map<int, int> EquitiesOf(const std::vector<int>& seats, const Cards& board, const Cards& dead = {}) const;
    void OpenCards();
    void RunOut();
    void DealRunOutStreet();
    void Settle(int runs);
    void PayOnce();
    void Finish(Duration playback);
    void OnShowCards(Tunnel& tunnel, const P_Show_PCard_Open_REQ& request);

    // HoldemRunIt.cpp
    void AskProposal();
    P_RIT_PROPOSE_CMD ProposalPrompt() const;
    P_RIT_CONFIRM_CMD ConsentPrompt() const;
    void OnPropose(Tunnel& tunnel, const P_RIT_PROPOSE_REQ& request);
    void OnBuyTime(Tunnel& tunnel, const P_RIT_Buy_Add_Time_REQ& request);
    void ProposeForSeat();
    void Propose(_e_rit runs);
    void OnConsent(Tunnel& tunnel, const P_RIT_CONFIRM_REQ& request);
    void ConsentForSeat();
    void Consent(bool accepted);
    P_RIT_Result_INFO::HAND_DATA DescribeRun(const Run& run, size_t sharedCards, const Cards& dead) const;

    // HoldemInsurance.cpp
    void OfferInsurance();
    void SendOffers(const Seat& seat) const;
    P_AII_Propose_CMD_INFO WhoChoosesInsurance() const;
    bool HasOffer(const Seat& seat) const;
    P_AII_Propose_CMD::InsuranceData DescribeOffer(const InsuranceOffer& offer) const;
    void OnInsure(Tunnel& tunnel, const P_AII_Propose_REQ& request);
    void InsureForOpponents();
    void DeclineOpenOffers();
    void CloseOffer(InsuranceOffer offer, std::optional<Policy> bought);
    void PayInsurance();

    // What viewers are shown: HoldemSnapshot.cpp
    P_PCard CardsFor(int seat, const Tunnel& viewer) const;
    P_TablePot Pots() const;
    void RepeatPrompt(const Seat& seat) const;
    uint16_t SecondsLeft(Duration lessBy = {}) const;
    P_Time_Data TurnTimer() const;
    P_Select_CMD TurnPrompt() const;
    static P_CardHand NameHand(const Cards& hole, const Cards& board);

    // An opponent's script: HoldemSwitches.cpp
    std::optional<Choice> TakeScriptedMove(Seat& seat);
    static std::optional<QString> TakeScripted(Seat& seat, const QStringList& words);

    std::optional<Round> _round;
    int _button = -1;
    Timer _step;
};

} // namespace sandbox
