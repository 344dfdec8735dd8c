/*
 * Runs the same timers with steps of 1, 7 and 70 ms and expects one identical log, so a task's
 * time cannot depend on how far the clock is advanced at once.
 */
#include "sandbox/core/Scheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Scheduler, RunsOwnedTasksAtTheirOwnTimeWhateverTheStep) {
    for (const sandbox::Duration step : {1ms, 7ms, 70ms}) {
        sandbox::Scheduler scheduler;
        std::string log;
        const auto note = [&](const char* name) { log += name + std::to_string(scheduler.Now().count()) + ' '; };

        sandbox::Timer cancelled = scheduler.After(30ms, [&] { note("cancelled"); });
        sandbox::Timer repeating;
        std::function<void()> repeat = [&] {
            // Replaces its own timer while running, so the runs come at 10, 35 and 60, and the one
            // at 85 is still pending at the end. The first run also cancels the task due at 30.
            // The task due at 5 never runs because its Timer is dropped at once.
            repeating = scheduler.After(25ms, repeat);
            cancelled.Cancel();
            note("repeat");
        };
        repeating = scheduler.After(10ms, repeat);
        const sandbox::Timer once = scheduler.After(10ms, [&] { note("once"); });
        (void)scheduler.After(5ms, [&] { note("unowned"); });

        while (scheduler.Now() < 70ms)
            scheduler.Advance(step);
        EXPECT_EQ(log, "repeat10 once10 repeat35 repeat60 ");
        EXPECT_TRUE(repeating.IsPending() && !once.IsPending());
    }
}
