/*
 * Checks that signals reach the right handlers and that a singleton can be used during its own
 * setup. Each listener logs what it hears in a list, so a test compares the whole history of
 * calls, order included. Connections go through the shared SignalManager, except in the last test,
 * which drives a signal of its own.
 */
#include "engine/Application.h"
#include "framework/SignalManager.h"
#include <gtest/gtest.h>

namespace {

struct Listener : Owner {
    void OnGold(const JQVariant& bag) {
        heard.push_back(bag.GetInt("gold"));
        if (then)
            then();
    }
    void OnAnything() { heard.push_back(-1); }

    std::vector<int> heard;
    std::function<void()> then;
};

void Listen(Listener& listener) {
    SignalManager::Connect(stringSignalUpdateGold, &listener, &Listener::OnGold);
}

void EmitGold(int gold) {
    SignalManager::Emit(stringSignalUpdateGold, {{"gold", gold}});
}

struct SelfSeekingManager : JQMonoSingleton<SelfSeekingManager> {
    // Runs while the first call to Instance() is still setting the object up; the nested call must
    // give that same object and not begin a second one.
    void Awake() override { foundInAwake = &Instance(); }
    SelfSeekingManager* foundInAwake = nullptr;
};

} // namespace

TEST(Managers, CanAskForThemselvesWhileTheySetUp) {
    EXPECT_EQ(SelfSeekingManager::Instance().foundInAwake, &SelfSeekingManager::Instance());
}

TEST(Signals, EachMethodOfEachReceiverIsCalledOnceUntilDisconnected) {
    Listener first, second;
    Listen(first);
    Listen(first);
    Listen(second);
    // A second method on the same receiver is a connection of its own, so removing OnGold below
    // still leaves first a -1 for the second emission.
    SignalManager::Connect(stringSignalUpdateGold, &first, &Listener::OnAnything);
    EmitGold(1);
    SignalManager::Disconnect(stringSignalUpdateGold, &first, &Listener::OnGold);
    EmitGold(2);
    SignalManager::Emit(stringSignalUpdateFlag);
    EXPECT_EQ(first.heard, (std::vector{1, -1, -1}));
    EXPECT_EQ(second.heard, (std::vector{1, 2}));
}

TEST(Signals, AHandlerMayRemoveDestroyAndAddOthers) {
    Listener first, removed, added;
    auto destroyed = std::make_unique<Listener>();
    destroyed->then = [] { FAIL(); };
    Listen(first);
    Listen(removed);
    Listen(*destroyed);
    // Runs on both emissions, so the second repeats a disconnect, a reset and a connect already
    // made. The listener added during emission 1 misses it and hears 2 just once.
    first.then = [&] {
        SignalManager::Disconnect(stringSignalUpdateGold, &removed, &Listener::OnGold);
        destroyed.reset();
        Listen(added);
    };
    EmitGold(1);
    EmitGold(2);
    EXPECT_TRUE(removed.heard.empty());
    EXPECT_EQ(added.heard, std::vector{2});
}

TEST(Signals, AnAsynchronousOneDeliversAFrameLater) {
    Listener listener;
    JQSignal signal("later", 0);
    signal.connect(&listener, &Listener::OnGold, JQSignal::SlotType::Asynchronous);
    signal.Emit({{"gold", 3}});
    EXPECT_TRUE(listener.heard.empty());
    Application::Step();
    EXPECT_EQ(listener.heard, std::vector{3});
}
