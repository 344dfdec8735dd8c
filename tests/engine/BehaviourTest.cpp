/*
 * Runs behaviours, routines, tweens, clips, scenes and the frame loop against small witnesses.
 * Hooks and callbacks append words to one shared string, and Take returns and empties it, so a
 * test compares the order of what happened as plain text. The Engine fixture makes the "Family"
 * template and steps one frame before a test, then destroys it and steps again after. Time moves
 * through Application::Step and StepSeconds, except in the two loop tests, which use the real
 * clock.
 */
#include "engine/Behaviour.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Pending.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/Tween.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shared by all the tests here, so one that does not start from the fixture has to call Take first
// to drop what earlier ones left.
std::string events;

std::string Take() {
    return std::exchange(events, {});
}

class Witness : public Behaviour {
protected:
    // The prefix comes from the node's name: "c." for a root named _child, "p." for any other. The
    // trailing space separates the entries, so expected strings end in one too.
    void Note(const char* hook) { events += (Root().Name() == "_child" ? "c." : "p.") + std::string(hook) + ' '; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_BEHAVIOUR(Witness);

class Parent final : public Witness {
public:
    UI_FIELD(Witness, _child);
    UI_FIELDS(Node, _spot);
    // The template has no such node: the field stays empty and Instantiate still succeeds.
    UI_OPTIONAL(Node, _absent);
};
REGISTER_BEHAVIOUR(Parent);

// A manager that notes the steps of each frame.
class Framed final : public Behaviour {
public:
    // Counted, not written to events: the number of fixed steps in a frame depends on the time
    // carried over, and would make the expected strings vary.
    int fixedSteps = 0;

protected:
    void EarlyUpdate() override { events += "early "; }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { events += "update "; }
    void LateUpdate() override { events += "late "; }
    void OnApplicationPause(bool paused) override { events += paused ? "paused " : "resumed "; }
};

// A manager whose one step has work at a time that it tells.
class Timed final : public Behaviour {
public:
    // What StepsDue answers: OnlyOnEvents, Polling, or a moment on Clock::Time.
    double due = OnlyOnEvents;
    int updates = 0;

protected:
    void Update() override { ++updates; }
    // Framed leaves this out, and so counts as polling.
    double StepsDue() const override { return due; }
};

class Engine : public testing::Test {
protected:
    void SetUp() override {
        events.clear();
        parent = Instantiate<Parent>("Family");
        ASSERT_TRUE(parent);
        root = parent->Root();
        // Joins what Instantiate ran itself with what the first frame added, so the creation test
        // sees the whole order in one string.
        atCreation = Take();
        Application::Step();
        atCreation += Take();
    }

    void TearDown() override {
        // Destroy takes effect in the next frame, hence the step. Some tests have already
        // destroyed the root, so this also relies on Destroy being harmless on a node that is
        // gone.
        root.Destroy();
        Application::Step();
    }

    // Turns false once the behaviour is destroyed, which is how a test sees the moment of
    // destruction.
    Weak<Parent> parent;
    Node root;
    std::string atCreation;
};

// Counts before it waits, so the start call itself makes the first count. With 0 seconds it counts
// once a frame. It never returns: its owner has to stop it, and steps must outlive it.
Routine Count(int* steps, double seconds) {
    for (;;) {
        ++*steps;
        co_await Seconds(seconds);
    }
}

Routine Store(Pending<int> answer, int* value) {
    *value = co_await answer;
}

// Awaits one routine inside another: the second answer is not awaited until the first has been
// stored.
Routine StoreBoth(Pending<int> first, Pending<int> second, int* value) {
    co_await Store(first, value);
    co_await Store(second, value);
}

Routine EveryFrame(const char* note) {
    for (;;) {
        events += note;
        co_await NextFrame();
    }
}

} // namespace

// The child has a _spot of its own, which later tests reach through Find. The parent's list must
// hold its own two and not that third one.
TEST_F(Engine, FieldsStayOutOfNestedBehaviours) {
    ASSERT_EQ(parent->_spot.size(), 2u);
    EXPECT_EQ(parent->_spot[0].Position(), QPointF(30, 10));
    EXPECT_TRUE(parent->_child);
    EXPECT_FALSE(parent->_absent);
}

TEST_F(Engine, HooksFollowEffectiveActivityAndPrecedeDestruction) {
    EXPECT_EQ(atCreation, "c.awake p.awake c.enable p.enable c.start p.start ");
    // Not being drawn is separate from being inactive, and runs no hooks.
    root.SetDrawn(false);
    EXPECT_EQ(Take(), "");
    root.SetActive(false);
    EXPECT_EQ(Take(), "c.disable p.disable ");
    // The child was disabled through its parent; its own flag is untouched.
    EXPECT_TRUE(parent->_child->Root().IsActiveSelf());
    // Already inactive through the root, the child gets no second disable here. Its own flag is
    // now off, so activating the root enables the parent alone.
    parent->_child->SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(Take(), "p.enable ");

    parent->Destroy();
    // Destroy just marks the behaviour, which stays usable until the end of the frame.
    EXPECT_TRUE(parent);
    Application::Step();
    // The child was disabled before, so it has no disable here; the parent's destroy comes before
    // the child's.
    EXPECT_EQ(Take(), "p.disable p.destroy c.destroy ");
    EXPECT_FALSE(parent);
    // Calls on a destroyed node do nothing, and its queries answer as for an inactive one.
    root.SetPosition({1, 1});
    EXPECT_FALSE(root.IsActive());
}

TEST_F(Engine, DisablingStopsRoutinesButNotDelayedCalls) {
    int steps = 0;
    int calls = 0;
    parent->_child->StartRoutine(Count(&steps, 0));
    EXPECT_EQ(steps, 1);
    Application::Step();
    EXPECT_EQ(steps, 2);

    parent->_child->After(0.5, [&] { ++calls; });
    parent->_child->Invoke("late", 0.5, [&] { calls += 10; });
    parent->_child->Invoke("late", 0.8, [&] { calls += 10; });
    parent->_child->After(2, [&] { calls += 100; });
    // Cancels both calls of that name, not just the latest.
    parent->_child->CancelInvoke("late");
    root.SetActive(false);
    // On an inactive owner a routine does not start at all: not even its first step runs, so steps
    // stays at 2.
    EXPECT_FALSE(parent->StartRoutine(Count(&steps, 0)).IsRunning());
    root.SetActive(true);
    Application::StepSeconds(1);
    root.Destroy();
    Application::StepSeconds(2);
    EXPECT_EQ(steps, 2);
    // 1 from the call at 0.5 s, which came although the owner had been inactive in between. The
    // two named calls would have added 10 each, and the one at 2 s, dropped with its destroyed
    // owner after 1 s, 100.
    EXPECT_EQ(calls, 1);
}

TEST_F(Engine, AConditionMayCancelItsOwnCall) {
    RoutineHandle call;
    // The condition captures the handle by reference because When returns it after the lambda is
    // made. Having stopped its own call it still answers true, and the action must not run even
    // so.
    call = parent->When([&call] { return call.Stop(), true; }, [] { FAIL() << "It was cancelled"; });
    Application::Step();
    EXPECT_FALSE(call.IsRunning());
}

TEST_F(Engine, AnswersComeLaterAndAreAbandonedWithTheirOwner) {
    int value = 0;
    bool abandoned = false;
    Promise<int> never;
    // An answer that is ready still arrives in a later frame, so value stays 0 until the step. The
    // routine then waits on the second answer, which never comes.
    parent->StartRoutine(StoreBoth(Pending<int>::Ready(7), never.Start().Map([](int n) { return n + 1; }), &value));
    never.OnAbandoned([&] { abandoned = true; });
    EXPECT_EQ(value, 0);
    Application::Step();
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(abandoned);
    root.Destroy();
    Application::Step();
    // Destroying the owner drops the routine and the Pending it held, and the promise hears of it
    // even through Map.
    EXPECT_TRUE(abandoned);
}

TEST_F(Engine, ANewTweenStopsTheOldWithoutItsCompletion) {
    const Node node = parent->_child->Root();
    parent->Animate(node).FadeTo(0, 1, Ease::Linear).OnComplete([] { events += "old "; });
    Application::StepSeconds(0.5);
    EXPECT_NEAR(node.Alpha(), 0.5, 0.02);

    const QPointF marker = parent->_spot[1].Position();
    // Replaces the fade halfway: alpha stays near 0.5 to the end and "old" is never noted. The
    // scaling waits for the move, so after 0.5 s the node is at the marker with its scale still 2.
    parent->Animate(node).MoveTo(marker, 0.5).Then().ScaleTo(1, 0.5).OnComplete([] { events += "new "; });
    Application::StepSeconds(0.5);
    EXPECT_NEAR((node.Position() - marker).manhattanLength(), 0, 0.01);
    EXPECT_NEAR(node.Scale(), 2, 0.01);
    Application::StepSeconds(1);
    EXPECT_EQ(Take(), "new ");
    EXPECT_NEAR(node.Alpha(), 0.5, 0.02);
    // Tweened moves change an offset from the laid-out place; clearing it puts the node back at
    // 200,200.
    node.SetOffset({});
    EXPECT_EQ(node.Position(), QPointF(200, 200));
}

TEST_F(Engine, ReparentingCanKeepThePlaceOnScreen) {
    const Node spot = parent->_spot[1];
    spot.SetParent(parent->_child->Root(), true);
    EXPECT_NEAR((spot.Position() - QPointF(310, 310)).manhattanLength(), 0, 0.01);
    // A node that is moved in goes last, after the child's own _spot.
    EXPECT_EQ(spot.SiblingIndex(), 1);
    spot.SetAsFirstSibling();
    EXPECT_EQ(spot.SiblingIndex(), 0);
}

TEST_F(Engine, ClipsRunOnTheClockAndEndOnlyWhenPlayedOut) {
    root.PlayClip("blink", parent, [] { events += "stopped "; });
    Application::StepSeconds(0.5);
    // Playing the clip again restarts it and drops the first callback, so "stopped " never
    // appears. The clip lasts about a second from here: nothing has ended after 0.9 s, and it has
    // after 1.1 s.
    root.PlayClip("blink", parent, [] { events += "ended "; });
    Application::StepSeconds(0.9);
    EXPECT_EQ(Take(), "");
    Application::StepSeconds(0.2);
    EXPECT_EQ(Take(), "ended ");
}

TEST_F(Engine, AFrameRunsItsStepsInOrderOnTheOneClock) {
    auto owned = std::make_unique<Framed>();
    // AddManager takes the ownership, so a plain reference is kept for use after the move.
    Framed& framed = *owned;
    Behaviours::AddManager(std::move(owned));
    // Gets the manager's first frame over with, and Take drops its entries.
    Application::Step();
    Take();

    parent->StartRoutine(EveryFrame("routine "));
    EXPECT_EQ(Take(), "routine ") << "the first step runs inside the start call";
    parent->Animate(root).Value(0, 1, 1, Ease::Linear, [](double) { events += "tween "; });
    parent->_child->Destroy();
    Application::Step();
    // The child destroyed before the frame still lives through it: its hooks run after the late
    // step.
    EXPECT_EQ(Take(), "early update routine tween late c.disable c.destroy ");

    framed.fixedSteps = 0;
    const QDateTime wallTime = Clock::UtcNow();
    const double frameTime = Clock::Time();
    Application::StepSeconds(1);
    // A frame rarely ends on a whole fixed step, so one more or one fewer is allowed.
    EXPECT_NEAR(framed.fixedSteps, 1 / Clock::FixedStep, 1);
    // The wall time moves with the stepped clock, not with the time that the test really takes.
    EXPECT_NEAR(wallTime.msecsTo(Clock::UtcNow()), 1000, 1);
    EXPECT_NEAR(Clock::Time() - frameTime, 1, 0.001);

    // Switching away or being minimised goes on playing; only a suspension is a pause.
    Take();
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive})
        Probe::SetApplicationState(state);
    Probe::SetApplicationState(Qt::ApplicationSuspended);
    // A second suspension in a row must not add a second "paused ".
    Probe::SetApplicationState(Qt::ApplicationSuspended);
    Probe::SetApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(Take(), "paused resumed ");
    // The manager is not part of the family, so TearDown would leave it behind, writing to events
    // and keeping StepsDue at Polling.
    framed.Destroy();
    Application::Step();
}

TEST(Scenes, TheLastSceneAskedForTakesTheOldOnesPlaceAtTheFrameEnd) {
    Scenes::Load("NoSuchScene");
    // Replaces the request before it, so the missing scene is never loaded.
    Scenes::Load("Witnessed");
    EXPECT_TRUE(Scenes::IsLoading());
    Take();
    Application::Step();
    EXPECT_EQ(Scenes::Current(), "Witnessed");
    // The scene came at the end of the frame, so its start waits for the next one.
    EXPECT_EQ(Take(), "p.awake p.enable ");

    Scenes::Load("Witnessed");
    Application::Step();
    // The old scene lives out its frame, start included, and is destroyed before the new one
    // wakes, even when both have the same name.
    EXPECT_EQ(Take(), "p.start p.disable p.destroy p.awake p.enable ");
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(Engine, PathsTurnsAndValuesFollowTheClockAndEndExactly) {
    const Node spot = parent->_spot[1];
    double value = 0;
    // The spot starts at 310,310, so the path has two legs of 100 each: half the time ends at the
    // first corner, with 45 of the 90 degrees turned and the value at 3, midway from 2 to 4.
    parent->Animate(spot)
        .MoveAlong({{310, 410}, {410, 410}}, 1, Ease::Linear)
        .RotateTo(90, 1, Ease::Linear)
        .Value(2, 4, 1, Ease::Linear, [&](double now) { value = now; })
        .Then()
        .Delay(0.5)
        .Call([] { events += "called "; });
    Application::StepSeconds(0.5);
    EXPECT_NEAR((spot.Position() - QPointF(310, 410)).manhattanLength(), 0, 1);
    EXPECT_NEAR(spot.Rotation(), 45, 0.5);
    EXPECT_NEAR(value, 3, 0.02);

    Application::StepSeconds(0.6);
    EXPECT_NEAR((spot.Position() - QPointF(410, 410)).manhattanLength(), 0, 0.01);
    // Compared exactly: the last frame sets the end value itself, whatever the frame times added
    // up to.
    EXPECT_EQ(spot.Rotation(), 90);
    EXPECT_EQ(value, 4);
    // 1.1 s have gone, and the delay after the first part runs until 1.5 s. The next half second
    // passes that point.
    EXPECT_EQ(Take(), "");
    Application::StepSeconds(0.5);
    EXPECT_EQ(Take(), "called ");
}

// Behind something not drawn, such as a table behind another, a tween leaves out the frames between its start and its
// end, which come when they would. Drawn again, what it moves is at once where the tween has it by now.
TEST_F(Engine, ATweenOutOfSightSkipsItsFramesButEndsAndShowsWhereItWould) {
    const Node part = root.Find("_child");
    const Node inner = part.Find("_spot");
    ASSERT_TRUE(inner);
    const QPointF from = inner.Position();
    const QPointF to = from + QPointF(100, 0);
    int steps = 0;
    // Hides the parent of the node that moves; the tween must notice that through the tree.
    part.SetDrawn(false);
    parent->Animate(inner)
        .MoveTo(to, 1, Ease::Linear)
        .Value(0, 1, 1, Ease::Linear, [&](double) { ++steps; })
        .OnComplete([] { events += "done "; });
    Application::StepSeconds(0.5);
    EXPECT_EQ(steps, 0);

    part.SetDrawn(true);
    // No frame has run since the part was shown: SetDrawn itself brought the node up to date.
    EXPECT_NEAR(inner.Position().x(), from.x() + 50, 2);
    Application::StepSeconds(0.2);
    EXPECT_NEAR(inner.Position().x(), from.x() + 70, 2);
    const int seen = steps;
    EXPECT_GT(seen, 3);

    part.SetDrawn(false);
    Application::StepSeconds(0.2);
    EXPECT_EQ(steps, seen);
    EXPECT_EQ(Take(), "");
    // The tween ends at 1 s while still hidden. The final place is set and the completion runs
    // without waiting for the part to be shown.
    Application::StepSeconds(0.2);
    EXPECT_EQ(inner.Position(), to);
    EXPECT_EQ(Take(), "done ");
}

// Showing one part puts only its own tweens where they are by now: those of another part still not drawn, or of the
// part within something else not drawn, leave out their frames until that is shown.
TEST_F(Engine, ShowingAPartCatchesUpOnlyTheTweensItDraws) {
    const Node part = root.Find("_child");
    const Node inner = part.Find("_spot");
    const Node other = parent->_spot[1];
    ASSERT_TRUE(inner);
    const QPointF innerFrom = inner.Position(), otherFrom = other.Position();
    int innerSteps = 0, otherSteps = 0;
    part.SetDrawn(false);
    other.SetDrawn(false);
    parent->Animate(inner)
        .MoveTo(innerFrom + QPointF(100, 0), 1, Ease::Linear)
        .Value(0, 1, 1, Ease::Linear, [&](double) { ++innerSteps; });
    parent->Animate(other)
        .MoveTo(otherFrom + QPointF(100, 0), 1, Ease::Linear)
        .Value(0, 1, 1, Ease::Linear, [&](double) { ++otherSteps; });
    Application::StepSeconds(0.5);

    part.SetDrawn(true);
    EXPECT_NEAR(inner.Position().x(), innerFrom.x() + 50, 2);
    // The half second left out is made up by a single call with the present value, not by one for
    // each frame missed.
    EXPECT_EQ(innerSteps, 1);
    EXPECT_EQ(other.Position(), otherFrom);
    EXPECT_EQ(otherSteps, 0);

    // Within the whole, also not drawn: the part's showing waits for the whole's, which leaves the other out still.
    part.SetDrawn(false);
    root.SetDrawn(false);
    Application::StepSeconds(0.2);
    part.SetDrawn(true);
    // The part is marked as drawn but the root is not, so the node stays where it was at 0.5 s.
    // Showing the root then takes it to 70, for 0.7 s.
    EXPECT_NEAR(inner.Position().x(), innerFrom.x() + 50, 2);
    root.SetDrawn(true);
    EXPECT_NEAR(inner.Position().x(), innerFrom.x() + 70, 2);
    EXPECT_EQ(innerSteps, 2);
    EXPECT_EQ(other.Position(), otherFrom);
    EXPECT_EQ(otherSteps, 0);

    other.SetDrawn(true);
    EXPECT_NEAR(other.Position().x(), otherFrom.x() + 70, 2);
    EXPECT_EQ(otherSteps, 1);
}

TEST(Tweens, EasesRunFromZeroToOneAndBendAsNamed) {
    // The exponential curve is 2^(10(t - 1)), which at one half is 2^-5, or 1/32; the Out curves
    // mirror the In ones.
    const std::pair<Ease, double> halfway[] = {{Ease::Linear, 0.5},
                                               {Ease::InSine, 1 - std::cos(M_PI / 4)},
                                               {Ease::OutSine, std::sin(M_PI / 4)},
                                               {Ease::InExpo, 1.0 / 32},
                                               {Ease::OutExpo, 1 - 1.0 / 32}};
    for (const auto& [ease, middle] : halfway) {
        // Exact, because a tween has to begin and end on its own values. The plain exponential
        // would give 1/1024 at 0, and the looser bound at one half leaves room for a curve
        // adjusted to meet its ends.
        EXPECT_EQ(Eased(ease, 0), 0) << static_cast<int>(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << static_cast<int>(ease);
        EXPECT_NEAR(Eased(ease, 0.5), middle, 0.002) << static_cast<int>(ease);
    }
}

TEST_F(Engine, ATweenEndsWithItsOwnerAndWithoutItsCompletion) {
    const Node spot = parent->_spot[1];
    // The child owns this tween although the node belongs to the parent: the behaviour that called
    // Animate decides how long it lives.
    parent->_child->Animate(spot).MoveTo({0, 0}, 1, Ease::Linear).OnComplete([] { events += "done "; });
    Application::StepSeconds(0.5);
    parent->_child->Destroy();
    Application::Step();
    const QPointF halfway = spot.Position();
    // Halfway from 310 to 0 is about 155, so the node has neither arrived nor been put back.
    EXPECT_GT(halfway.x(), 100);
    Application::StepSeconds(1);
    EXPECT_EQ(spot.Position(), halfway);
    EXPECT_EQ(Take(), "c.disable c.destroy ");
}

TEST_F(Engine, TheRestKnowsWhenStepsHaveWorkAsBehavioursComeAndGo) {
    EXPECT_EQ(Behaviours::StepsDue(), Behaviour::OnlyOnEvents) << "the family's steps are all empty";
    auto owned = std::make_unique<Timed>();
    Timed& timed = *owned;
    Behaviours::AddManager(std::move(owned));
    EXPECT_EQ(Behaviours::StepsDue(), Behaviour::Polling) << "its start is due";
    Application::Step();
    EXPECT_EQ(Behaviours::StepsDue(), Behaviour::OnlyOnEvents);
    timed.due = Clock::Time() + 5;
    // A known time counts for more than the family's OnlyOnEvents; below, one polling manager
    // outweighs that time.
    EXPECT_EQ(Behaviours::StepsDue(), timed.due);

    auto polling = std::make_unique<Framed>();
    Framed& framed = *polling;
    Behaviours::AddManager(std::move(polling));
    Application::Step();
    EXPECT_EQ(Behaviours::StepsDue(), Behaviour::Polling);
    framed.Destroy();
    parent->_child->Destroy();
    Application::Step();
    EXPECT_EQ(Behaviours::StepsDue(), timed.due);
    const int updates = timed.updates;
    Application::Step();
    // Removing behaviours must neither drop the remaining manager from the frame's steps nor run
    // it twice.
    EXPECT_EQ(timed.updates, updates + 1) << "the steps left after others went still run";
    timed.Destroy();
    Application::Step();
    EXPECT_EQ(Behaviours::StepsDue(), Behaviour::OnlyOnEvents);
}

// On the system's clock an event wakes the resting loop for a frame at once. What it changed makes a step or routine
// due, which the loop sees; only while something polls do frames follow, so that it sees the change at once.
TEST_F(Engine, AnEventKeepsTheLoopAwakeOnlyWhileSomethingPolls) {
    using namespace std::chrono_literals;
    Clock::UseReal();
    // Counts the frames in 400 ms that hold one empty timer event, after 700 ms in which earlier
    // work can settle. The event does nothing itself, so further frames come from the loop.
    const auto framesAfterAnEvent = [] {
        Application::RunFor(700ms);
        const int64_t before = Clock::FrameCount();
        QTimer::singleShot(100ms, [] {});
        Application::RunFor(400ms);
        return Clock::FrameCount() - before;
    };
    EXPECT_LE(framesAfterAnEvent(), 3) << "nothing polls";

    Behaviours::AddManager(std::make_unique<Framed>());
    EXPECT_GE(framesAfterAnEvent(), 8) << "a step polls";
    Take();
}

// Run until a condition holds, the frame loop stops after the frame in which it first does, and tells whether it did.
TEST_F(Engine, TheLoopRunsUntilItsConditionHoldsOrItsTimeIsUp) {
    using namespace std::chrono_literals;
    Clock::UseReal();
    Behaviours::AddManager(std::make_unique<Framed>());
    const int64_t before = Clock::FrameCount();
    int looks = 0;
    // True at the fifth look alone: a loop that looked again after success would leave looks at 6.
    EXPECT_TRUE(Application::RunUntil([&] { return ++looks == 5; }, 5s));
    EXPECT_EQ(looks, 5);
    EXPECT_EQ(Clock::FrameCount() - before, 5) << "a look after every frame, and none after the last";

    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Application::RunUntil([] { return false; }, 200ms));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);
    Take();
}

TEST(Clocks, ARestThatTheLoopMeantIsNoStall) {
    // How long the loop meant to rest, and the delta expected for a frame 1 s after the last.
    // Without a rest that second is a stall and is cut to 1/3 s; after a rest of 1 s it counts in
    // full.
    for (const auto& [restedFor, delta] : {std::pair{0.0, 1.0 / 3}, std::pair{1.0, 1.0}}) {
        // Sets the moment from which the next frame's delta is measured.
        Clock::BeginFrame();
        Clock::Advance(std::chrono::seconds(1));
        Clock::BeginFrame(restedFor);
        EXPECT_NEAR(Clock::UnscaledDelta(), delta, 1e-6) << "after a rest of " << restedFor << " s";
    }
}
