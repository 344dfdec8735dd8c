/*
 * Works lists, a carousel, a pager and wheel pickers with pointer events, then checks which rows
 * are shown, where they lie and which were filled. The fixture opens a template and gives its list
 * a filler that records each index asked for; reading that record empties it, so a test clears it
 * before the step it measures. Most tests step a simulated clock, while two switch to the system's
 * clock because they are about single frames.
 */
#include "KitTest.h"

#include "engine/Clock.h"

#include <QThread>

#include <tuple>

namespace {

using Indexes = std::vector<int>;

class KitLists : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Open("KitLists");
        list = Part<ListView>("list");
        list.OnFillRow(this, &KitLists::Fill);
    }

    // Records the index before the row is made, so `filled` keeps the order in which the list
    // asked. With `mixed` set, indexes 1, 4, 7 and so on up to 19 are tall.
    Node Fill(int index) {
        filled.push_back(index);
        const Node row = list.NewRow(mixed && index % 3 == 1 ? "KitTallRow" : "KitShortRow");
        made.insert(row.Item());
        return row;
    }

    Indexes Filled() { return std::exchange(filled, {}); }
    // A row's position is its centre: one 100 high with its centre at 50 has its top at 0.
    static double Top(const Node& row) { return row.Position().y() - row.Size().height() / 2; }
    static double Bottom(const Node& row) { return Top(row) + row.Size().height(); }

    // The view runs from 0 to 500, with half a unit allowed for rounding. Emptiness is asserted
    // first because front() and back() need a row; a failure there leaves this helper, not the
    // test.
    void ExpectViewCovered() const {
        const auto rows = list.ShownRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_LE(Top(rows.front()), 0.5);
        EXPECT_GE(Bottom(rows.back()), 499.5);
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_NEAR(Top(rows[i]), Bottom(rows[i - 1]), 0.5);
    }

    ListView list;
    bool mixed = false;
    Indexes filled;
    std::set<QQuickItem*> made;
};

TEST_F(KitLists, OnlyRowsInViewAreFilledHoweverLongTheList) {
    list.SetCount(1'000'000);
    EXPECT_EQ(Filled(), (Indexes{0, 1, 2, 3, 4}));

    list.ScrollToRow(700'000);
    EXPECT_EQ(Filled(), (Indexes{700'000, 700'001, 700'002, 700'003, 700'004}));

    // Five drags of 400 pass about twenty rows of 100, yet at most seven items are made, since
    // rows that leave the view are used again.
    for (int i = 0; i < 5; ++i)
        Drag({300, 450}, {0, -400});
    ExpectViewCovered();
    EXPECT_GT(list.FirstShownIndex(), 700'010);
    EXPECT_LE(made.size(), 7u);
}

TEST_F(KitLists, RowsOfSeveralHeightsMeetEachOtherAndBothEnds) {
    mixed = true;
    int bottoms = 0;
    list.OnBottomReached(this, [&] { ++bottoms; });
    list.SetCount(20);
    for (int i = 0; i < 8; ++i) {
        Drag({300, 450}, {0, -400});
        ExpectViewCovered();
    }
    EXPECT_NEAR(Bottom(list.ShownRow(19)), 500, 0.5);
    EXPECT_EQ(bottoms, 1);

    for (int i = 0; i < 8; ++i) {
        Drag({300, 50}, {0, 400});
        ExpectViewCovered();
    }
    EXPECT_NEAR(Top(list.ShownRow(0)), 0, 0.5);

    list.ScrollToEnd();
    ExpectViewCovered();
    EXPECT_NEAR(Bottom(list.ShownRow(19)), 500, 0.5);
}

TEST_F(KitLists, ANewCountKeepsThePositionAsFarAsItCan) {
    list.SetCount(50);
    list.ScrollToRow(30);
    const Node row = list.ShownRow(30);

    list.SetCount(80);
    EXPECT_EQ(list.ShownRow(30), row);
    EXPECT_EQ(Top(row), 0);

    Filled();
    // Ten rows of 100 end at 1000, so the view that stood at row 30 falls back until row 9 ends at
    // its lower edge, 500. No index beyond the new count may be asked for on the way.
    list.SetCount(10);
    EXPECT_EQ(std::ranges::max(Filled()), 9);
    EXPECT_EQ(Bottom(list.ShownRow(9)), 500);

    list.SetCount(0);
    EXPECT_TRUE(list.ShownRows().empty());
    list.SetCount(2);
    Application::StepSeconds(1);
    EXPECT_EQ(Top(list.ShownRow(0)), 0);
}

TEST_F(KitLists, ARowThatGrowsPushesTheOthersWithoutRefillingThem) {
    list.SetCount(50);
    Filled();
    // Row 0 ends at 100 and row 1 now takes 250, so row 2 starts at 350.
    list.ShownRow(1).SetSize({720, 250});
    EXPECT_EQ(Top(list.ShownRow(2)), 350);
    EXPECT_EQ(Filled(), Indexes{});
}

TEST_F(KitLists, ATapSurvivesARefreshBetweenPressAndRelease) {
    list.SetCount(50);
    int taps = 0;
    list.ShownRow(2).As<Button>().OnClick(this, [&] { ++taps; });
    // Row 2 spans 200 to 300, so the press lands in its middle. The new count arrives while the
    // pointer is still down.
    Probe::Press({300, 250});
    list.SetCount(51);
    Probe::Release({300, 250});
    EXPECT_EQ(taps, 1);
}

TEST_F(KitLists, TheWheelScrolls) {
    list.SetCount(50);
    for (int i = 0; i < 3; ++i) {
        Probe::Wheel({300, 250}, -1);
        Application::StepSeconds(1);
    }
    EXPECT_GE(list.FirstShownIndex(), 2);
    ExpectViewCovered();
}

TEST_F(KitLists, AFillerEndsWithItsOwner) {
    auto owner = std::make_unique<Owner>();
    list.OnFillRow(owner.get(), [this](int index) { return Fill(index); });
    owner.reset();
    list.SetCount(5);
    EXPECT_EQ(Filled(), Indexes{});
}

TEST_F(KitLists, ACarouselHasNoEndsAndLeavesVerticalDragsToItsPages) {
    const auto carousel = Part<SnapList>("carousel");
    Indexes reported;
    carousel.OnFillRow(this, [&] { return carousel.NewRow("KitPage"); });
    // Records 999 if the row is not yet shown when the change is announced, so the expected
    // indexes also prove that ShownRow works inside the callback.
    carousel.OnChanged(this, [&](int index) { reported.push_back(carousel.ShownRow(index) ? index : 999); });

    Drag({200, 700}, {200, 0});
    EXPECT_EQ(carousel.ShownRow(-1).Position(), carousel.Position());
    EXPECT_EQ(carousel.ShownRows().size(), 1u);

    Drag({200, 850}, {10, -300});
    EXPECT_GT(carousel.ShownRow(-1).As<ScrollView>().ScrollPosition(), 0.1);

    // Too short to turn the page, so nothing is reported between -1 and the jump to 7.
    Drag({200, 700}, {-50, 0});
    carousel.JumpTo(7);
    Drag({700, 700}, {-600, 0});
    EXPECT_EQ(reported, (Indexes{-1, 7, 8}));
    EXPECT_EQ(carousel.ShownRow(8).Position(), carousel.Position());
}

// On the system's clock a glide is under way in the frame that starts it. Were its start left to Qt's queued calls,
// they would wake a frame of their own, and the next frame would find the glide not yet moved.
TEST_F(KitLists, OnTheSystemsClockAGlideMovesFromTheFrameThatStartsIt) {
    const auto carousel = Part<SnapList>("carousel");
    carousel.OnFillRow(this, [&] { return carousel.NewRow("KitPage"); });
    Application::Step();
    Clock::UseReal();
    Application::Step();
    const auto position = [&] { return carousel.Get("position").toDouble(); };
    ASSERT_EQ(position(), 0);

    Invoke("glide", 0, [&] { carousel.SnapTo(1); });
    Application::Step();
    // Real time passes without a frame, so the next step finds the glide advanced only if it began
    // in the step before.
    QThread::msleep(80);
    Application::Step();
    EXPECT_GT(position(), 0.1);
    Application::StepSeconds(0.4);
    EXPECT_EQ(position(), 1);
}

// On the system's clock the frame in which a glide ends is its last. The timers' stop, left to Qt's queued calls, would
// wake one more frame, which would find nothing to do.
TEST_F(KitLists, OnTheSystemsClockNoFrameFollowsTheOneThatEndsAGlide) {
    const auto carousel = Part<SnapList>("carousel");
    carousel.OnFillRow(this, [&] { return carousel.NewRow("KitPage"); });
    Application::Step();
    Clock::UseReal();
    // The frames that the loop starts with are over, whatever polls.
    Application::RunFor(std::chrono::milliseconds(700));
    // Stays -1 if the glide never settles. Equal counts at the end mean that no frame followed the
    // settling one, although the loop ran on.
    int64_t settledIn = -1;
    carousel.OnSettled(this, [&](int) { settledIn = Clock::FrameCount(); });
    Invoke("glide", 0, [&] { carousel.SnapTo(1); });
    Application::RunFor(std::chrono::milliseconds(420));
    ASSERT_GE(settledIn, 0);
    EXPECT_EQ(Clock::FrameCount(), settledIn);
}

TEST_F(KitLists, ListsScrollAndPagersTurnSideways) {
    Open("KitSideways");
    list = Part<ListView>("list");
    list.OnFillRow(this, [this](int) { return list.NewRow("KitColumn"); });
    list.SetCount(50);
    Drag({600, 100}, {-500, 0});
    EXPECT_EQ(list.FirstShownIndex(), 4);
    list.ScrollToEnd();
    EXPECT_EQ(list.ShownRow(49).Position(), QPointF(670, 100));

    Drag({700, 300}, {-600, 0});
    EXPECT_EQ(Part("last").Position(), QPointF(470, 300));

    // A page out of view is not drawn, and stays active.
    const auto pager = Part("pager");
    // Each swipe starts from the page the last one left: the first -200 turns to "two", the second
    // finds nothing beyond it, 30 is too short to turn back, and 200 returns to "one".
    for (const auto& [swipe, page, other] :
         {std::tuple(-200, "two", "one"), {-200, "two", "one"}, {30, "two", "one"}, {200, "one", "two"}}) {
        Drag(pager.Position(), QPointF(swipe, 0));
        EXPECT_EQ(Part(page).Position(), pager.Position()) << swipe;
        EXPECT_TRUE(Part(page).IsDrawn()) << swipe;
        EXPECT_FALSE(Part(other).IsDrawn()) << swipe;
        EXPECT_TRUE(Part(other).IsActive()) << swipe;
    }
}

TEST_F(KitLists, AWheelPickerWrapsRound) {
    const auto wheel = Part<WheelPicker>("wheel");
    Probe::Wheel(wheel.Position(), 1);
    Application::StepSeconds(1);
    EXPECT_EQ(wheel.Text(), "c");

    Drag(wheel.Position(), {0, -85});
    EXPECT_EQ(wheel.Text(), "a");

    wheel.SetOptions({"00", "30"});
    // An index past the end wraps: 3 among two options is 3 mod 2 = 1, the second.
    wheel.Select(3);
    EXPECT_EQ(wheel.Text(), "30");

    wheel.SetInteractable(false);
    Probe::Wheel(wheel.Position(), 1);
    Application::StepSeconds(1);
    EXPECT_EQ(wheel.Text(), "30");
    Drag(wheel.Position(), {0, -85});
    EXPECT_EQ(wheel.Text(), "30");
    Probe::Press(wheel.Position() + QPointF(0, 64));
    Probe::Release(wheel.Position() + QPointF(0, 64));
    Application::StepSeconds(1);
    EXPECT_EQ(wheel.Text(), "30");
}

TEST_F(KitLists, AFlungWheelPickerCarriesOn) {
    const auto wheel = Part<WheelPicker>("wheel");
    wheel.SetOptions(QString("0123456789").split("", Qt::SkipEmptyParts));
    // Drag() rests before it lets go, so the fling is made by hand. The release comes at the place
    // of the last move, 32 * 5 = 160 above the start, with no frame between them.
    Probe::Press(wheel.Position());
    for (int step = 1; step <= 5; ++step) {
        Application::Step();
        Probe::MovePointer(wheel.Position() - QPointF(0, 32 * step));
    }
    const int underThePointer = wheel.Selected();
    Probe::Release(wheel.Position() - QPointF(0, 160));
    Application::StepSeconds(1);
    EXPECT_GT(wheel.Selected(), underThePointer);
}

} // namespace
