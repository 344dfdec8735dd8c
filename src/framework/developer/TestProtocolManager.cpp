// The scene of the `fakeTable` setting: a table with no server behind it, and controls that send it single messages
// or play single animations.

#include "boot/views/SceneManager.h"
#include "engine/Application.h"
#include "engine/Stage.h"
#include "framework/PopupManager.h"
#include "framework/developer/FakeTable.h"
#include "net/NetworkManager.h"
#include "net/Transport.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/LevelUpFX.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

namespace {

using MoneyType = DataManager::MoneyType;
using Number = CardDefine::Number;
using Suit = CardDefine::Suit;

constexpr auto kBoard = DataManager::RunItTwiceBoard::First;
constexpr int kMostSeats = 9;
constexpr int kMostPots = 8;
constexpr double kChipFlightTime = 0.8;

// The flop, turn and river use five different fixed cards, so the three can be dealt one after
// another as one board.
void DealFlop(NHPLOGameTable& view) {
    view.GetCardDealingController()->FlopCardDealing({Number::Ace, Suit::Clover}, {Number::Five, Suit::Diamond},
                                                     {Number::Four, Suit::Spade}, kBoard);
}

void DealTurn(NHPLOGameTable& view) {
    view.GetCardDealingController()->TurnCardDealing({Number::King, Suit::Clover}, kBoard);
}

void DealRiver(NHPLOGameTable& view) {
    view.GetCardDealingController()->RiverCardDealing({Number::King, Suit::Diamond}, kBoard);
}

// A wide amount on every bet and pot, to show where they collide.
void TestBetting(NHPLOGameTable& view) {
    // Ten digits, in 64 bits as the chip amounts are.
    constexpr int64_t kAmount = 1234567890;
    ChipsController& chips = *view.GetChipsController();
    // Goes up to the largest ring whatever ring is open; seats without a chip object come back
    // null and are passed over.
    for (int seat = 0; seat < kMostSeats; ++seat)
        if (Chips* bet = chips.GetChips(seat))
            bet->DisplayChips(kAmount, MoneyType::Gold, CO_BTN_BET);
    for (int pot = 0; pot < kMostPots; ++pot)
        chips.DisplayPot(pot, kAmount, MoneyType::Gold);
}

// Looks under the ring that is in use now, since the node belongs to that ring's own seats. Seat 4
// gives the path "Seat_4/AcquiredChips".
Node WonChipsPlace(const NHPLOGameTable& view, int seat) {
    const SeatRing& ring = *view.GetSeatRing();
    return ring.GetSeatRingObject(ring.GetRingType()).Find(Format("Seat_{0}/AcquiredChips", seat));
}

// Does nothing when the open ring has no such place for seat 4, so the flight never starts towards
// a missing node.
void MoveChipTest(NHPLOGameTable& view) {
    if (const Node seat = WonChipsPlace(view, 4))
        view.GetChipsController()->MoveChip(view.Root().Find("_potList"), seat, MoneyType::Club_Chip, kChipFlightTime);
}

void ChipTest(NHPLOGameTable& view) {
    // Sends each bet that exists from where it lies to the won-chips place of its own seat, the
    // reverse of betting.
    for (int seat = 0; seat < kMostSeats; ++seat)
        if (Chips* bet = view.GetChipsController()->GetChips(seat))
            bet->Move(WonChipsPlace(view, seat).Position(), kChipFlightTime, false);
}

void FoldTest(NHPLOGameTable& view) {
    for (const PlayerSeat* seat : view.GetSeatRing()->GetPlayerSeatList())
        seat->GetHoleCards()->PlayFoldAnimation();
}

// Seat 3 is a fixed choice; if the ring returns no such seat, nothing plays.
void LevelUpTest(NHPLOGameTable& view) {
    if (PlayerSeat* seat = view.GetSeatRing()->GetPlayerSeat(3))
        seat->GetLevelUpFX()->Play(true, 1, 2, false);
}

// Empties the picture and also drops the record kept for the slot. MoveTableTest relies on both
// before it sends the table again.
void ClearTable(NHPLOGameTable& view) {
    view.Clear();
    TableInfoManager::Instance().RemoveTableInfoByGCKey(FakeTable::kSlot);
}

// Finds the view anew on each call instead of keeping a pointer, as the table may have been closed
// or not yet opened. Without an open table in the slot the operation is skipped.
void OnView(void (*operation)(NHPLOGameTable&)) {
    if (NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(FakeTable::kSlot).view)
        operation(*view);
}

// Each entry becomes a button in Awake. These act straight on the view, with no message involved,
// so they need an open table.
constexpr std::pair<const char*, void (*)(NHPLOGameTable&)> kAnimations[] = {
    {"Flop", DealFlop}, {"Bets and pots", TestBetting}, {"Pot to a seat", MoveChipTest}, {"Bets back", ChipTest},
    {"Fold", FoldTest}, {"Level up", LevelUpTest},      {"Clear table", ClearTable},
};

// Each entry becomes a button that calls the member on _table. These take the message path, so the
// table reacts as it would to a server.
constexpr std::pair<const char*, void (FakeTable::*)()> kMessages[] = {
    {"Reset table", &FakeTable::ResetTable},
    {"Table state", &FakeTable::TableState},
    {"Seat", &FakeTable::SeatInfo},
    {"Blinds", &FakeTable::PostBlinds},
    {"Hand number", &FakeTable::StageNumber},
    {"Dealer button", &FakeTable::DealerButton},
    {"Early action", &FakeTable::ReseveButton},
    {"Action prompt", &FakeTable::SelectAction},
    {"Timer", &FakeTable::TimeBank},
    {"Timer, resumed", &FakeTable::TimeBank2},
    {"Disconnected", &FakeTable::DisconnectTest1},
    {"Reconnected", &FakeTable::DisconnectTest2},
    {"Hand ranking", &FakeTable::HandResult},
    {"Pot", &FakeTable::TableChipInfo},
    {"Result", &FakeTable::Result},
    {"Sit out", &FakeTable::Sitout},
    {"Tournament notice", &FakeTable::TournamentNotice},
    {"Tournament level", &FakeTable::TournamentLevel},
    {"Tournament result", &FakeTable::TournamentResult},
    {"Club result of 10", &FakeTable::ClubGameResultOfTen},
    {"Club result of 11", &FakeTable::ClubGameResult},
};

// Stands in for the network: it is both the scene's behaviour and the transport that receives what
// the game sends. The inheritance is private, so only code in here can hand it out as a Transport.
class TestProtocolManager final : public Behaviour, private Transport {
    void Awake() override {
        // Installed in Awake, before Start opens the table, so that requests made while the table
        // is set up already arrive here.
        NetworkManager::Instance().transport = this;
        _buttonTurn.OnClick(this, [] { OnView(DealTurn); });
        _buttonRiver.OnClick(this, [] { OnView(DealRiver); });
        _buttonTests.OnClick(this, [this] { _testSheet.SetActive(true); });
        _buttonClose.OnClick(this, [this] { _testSheet.SetActive(false); });

        // Capturing entry by reference is sound because it refers to an element of a constant
        // array that lives as long as the program, not to a copy made for the loop.
        for (const auto& entry : kAnimations)
            AddTest(entry.first, [&entry] { OnView(entry.second); });
        for (const auto& entry : kMessages)
            AddTest(entry.first, [this, &entry] { (_table.*entry.second)(); });
        AddTest("Move table", [this] { StartRoutine(MoveTableTest()); });
        AddTest("Walk the states", [this] { StartRoutine(WalkTableStates()); });
        AddTest("Log", [this] { _console.SetActive(!_console.IsActive()); });
    }

    void Start() override { StartRoutine(SetUp()); }

    // Leaving the table leads to the lobby, and here there is none.
    void Update() override {
        // Checked every frame, so the program quits as soon as the lobby becomes the current
        // scene, whichever way the table was left.
        if (SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::Lobby)
            Application::Quit();
    }

    // The manager holds a plain pointer to this object, which would dangle once the object is
    // gone.
    void OnDestroy() override { NetworkManager::Instance().transport = nullptr; }

    // No answer will come, so no request may leave the player waiting for one.
    void SendToLogin(MessageView) override { PopupManager::Instance().HideLoadingUI(); }
    void SendToTable(int64_t, MessageView) override { PopupManager::Instance().HideLoadingUI(); }

    // Adds one button to the grid. The button's handler owns the test, and it hides the sheet
    // before running it so that the table is in view when the effect starts.
    void AddTest(const QString& name, std::function<void()> test) {
        const auto button = Instantiate("Developer/TestButton", _testGrid).As<Button>();
        button.Caption().SetText(name);
        button.OnClick(this, [this, test = std::move(test)] {
            _testSheet.SetActive(false);
            test();
        });
    }

    Routine SetUp() {
        // Gives the scene a moment before the first messages. With the second wait, the sample
        // bets appear about 0.6 seconds after Start.
        co_await Seconds(0.2);
        _table.Open();
        // The messages run one a frame, and the seats' would wipe the bets.
        co_await Seconds(0.4);
        // Goes through OnView, so if the table is still not open by now the bets are left out
        // without harm.
        OnView(TestBetting);
        if (_table.setup.autoTest)
            StartRoutine(WalkTableStates());
    }

    Routine WalkTableStates() {
        // The states in the order of a hand: ante and blind, four betting rounds, showdown, end.
        // At 1.5 seconds each, the eight states take 12 seconds.
        static constexpr uint32_t kStates[] = {CO_STATE_ANTE,       CO_STATE_BLIND,     CO_STATE_BET_FIRST,
                                               CO_STATE_BET_SECOND, CO_STATE_BET_THIRD, CO_STATE_BET_LAST,
                                               CO_STATE_SHOW,       CO_STATE_END};
        for (const uint32_t state : kStates) {
            _table.PushState(state);
            co_await Seconds(1.5);
        }
    }

    Routine MoveTableTest() {
        // Imitates a change of table: loading screen, old table cleared, a second of emptiness,
        // then the table sent anew. The loading screen has to be hidden here, as no server's
        // answer will do it.
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(20);
        OnView(ClearTable);
        co_await Seconds(1);
        _table.ResetTable();
        PopupManager::Instance().HideLoadingUI();
    }

    UI_FIELD(Button, _buttonTests);
    UI_FIELD(Button, _buttonTurn);
    UI_FIELD(Button, _buttonRiver);
    UI_FIELD(Node, _testSheet);
    UI_FIELD(Node, _testGrid);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Node, _console);

    // Keeps its default setup, since nothing in this class changes it; the setup is read here just
    // for autoTest.
    FakeTable _table;
};

} // namespace

REGISTER_BEHAVIOUR(TestProtocolManager);
