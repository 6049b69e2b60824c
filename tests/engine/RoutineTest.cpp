/*
 * Runs coroutines on a component in a stepped scene and checks when they resume, how they nest,
 * how exceptions travel and what stops them. Starting a routine runs it at once to its first
 * suspension; after that, Step drives it frame by frame. The routines report through references to
 * variables owned by the tests, which must outlive any further resumption.
 */
#include "engine/Routine.h"
#include "engine/Log.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// A component whose routines the tests start from outside.
struct Runner : Component {};

struct RoutineTest : ::testing::Test {
    // Declared before the harness, so it is destroyed after it and routines that hold a reference
    // to it never outlive it.
    std::vector<std::string> events;
    // Frames of half a second, which a double holds exactly, so sums of them carry no rounding
    // error.
    test::Harness h{0.5};
    Runner* runner = nullptr;

    void SetUp() override {
        h.LoadScene(0, [this](Scene& s) { runner = &s.CreateObject("runner").AddComponent<Runner>(); });
    }
};

Routine WaitFive(double& resumedAt, uint64_t& resumedFrame) {
    co_await WaitSeconds{5};
    resumedAt = Time::time();
    resumedFrame = Time::frameCount();
}

TEST_F(RoutineTest, WaitSecondsResumesOnFirstFrameThatReachesTheTime) {
    double resumedAt = -1;
    uint64_t frame = 0;
    double startedAt = Time::time();
    (void)runner->StartRoutine(WaitFive(resumedAt, frame));
    // Nine frames of 0.5 s reach 4.5 s; the tenth, stepped below, reaches 5.
    h.Advance(4.5);
    EXPECT_EQ(resumedAt, -1) << "resumed before 5 s of game time";
    h.Step();
    EXPECT_DOUBLE_EQ(resumedAt, startedAt + 5);
    EXPECT_EQ(frame, Time::frameCount());
}

Routine CountFrames(std::vector<uint64_t>& frames, int n) {
    for (int i = 0; i < n; ++i) {
        // Recorded before the wait, so the first entry is made during StartRoutine and each later
        // one in a frame of its own.
        frames.push_back(Time::frameCount());
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, NextFrameResumesOnTheNextFrame) {
    std::vector<uint64_t> frames;
    (void)runner->StartRoutine(CountFrames(frames, 3));
    ASSERT_EQ(frames.size(), 1u) << "a routine runs at once up to its first suspension";
    h.Step(2);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrame) {
    int checks = 0;
    bool flag = false;
    bool done = false;
    // The captures live in this lambda object and not in the coroutine's frame, so it is kept in a
    // named variable while the routine runs.
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return flag;
        }};
        done = true;
    };
    (void)runner->StartRoutine(routine());
    h.Step(3);
    // Three checks for three frames: the condition is not tested when the routine starts.
    EXPECT_EQ(checks, 3);
    flag = true;
    h.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 4);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The child starts at once, and the parent goes on in the same frame in which the child ends,
    // so one Step finishes both.
    co_await Child(log);
    log.push_back("parent after child");
}

TEST_F(RoutineTest, NestedRoutineReturnsToItsCaller) {
    (void)runner->StartRoutine(Parent(events));
    EXPECT_EQ(events, (std::vector<std::string>{"parent start", "child start"}));
    h.Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

Routine Thrower() {
    // Suspends first, so the exception is thrown while a frame resumes the routine and not inside
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine Catcher(std::vector<std::string>& log) {
    try {
        // The child's exception is rethrown at this co_await, where an ordinary try block can
        // catch it.
        co_await Thrower();
    } catch (const std::exception& e) {
        log.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ExceptionFromNestedRoutineReachesItsCaller) {
    (void)runner->StartRoutine(Catcher(events));
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"caught boom"}));
}

TEST_F(RoutineTest, EscapingExceptionEndsOnlyThatRoutineAndIsLogged) {
    std::vector<std::string> logged;
    Log::SetEnabled(true);
    Log::SetSink([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    std::vector<uint64_t> frames;
    (void)runner->StartRoutine(Thrower());
    (void)runner->StartRoutine(CountFrames(frames, 5));
    h.Step(5);
    // The sink refers to a local vector and the log is global, so both settings are undone before
    // an ASSERT can leave the test.
    Log::SetSink({});
    Log::SetEnabled(false);
    // One entry at the start and four in the first four frames; the fifth frame ends the loop,
    // which leaves no routine running.
    EXPECT_EQ(frames.size(), 5u) << "the other routine went on";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
    EXPECT_EQ(runner->RunningRoutines(), 0u);
}

TEST_F(RoutineTest, DisabledOrDestroyedComponentsRoutinesNeverRunAgain) {
    std::vector<uint64_t> disabledFrames, destroyedFrames;
    auto& other = h.scene().CreateObject("other").AddComponent<Runner>();
    (void)runner->StartRoutine(CountFrames(disabledFrames, 100));
    (void)other.StartRoutine(CountFrames(destroyedFrames, 100));
    h.Step();
    runner->SetEnabled(false);
    GameObject::Destroy(&other.gameObject());
    h.Step(5);
    // Enabling again must not revive the old routine. Both lists stay at two entries, one from the
    // start and one from the first Step, though each loop had 98 left.
    runner->SetEnabled(true);
    h.Step(5);
    EXPECT_EQ(disabledFrames.size(), 2u);
    EXPECT_EQ(destroyedFrames.size(), 2u);
}

TEST_F(RoutineTest, StopRoutineFromInsideTheRoutineItself) {
    int steps = 0;
    RoutineHandle self;
    auto routine = [&]() -> Routine {
        for (;;) {
            ++steps;
            // The first pass runs inside StartRoutine, before self is assigned, so the routine
            // waits for the second to use its handle. It then runs on to the co_await and is not
            // resumed.
            if (steps == 2)
                runner->StopRoutine(self);
            co_await NextFrame{};
        }
    };
    self = runner->StartRoutine(routine());
    h.Step(5);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(runner->RunningRoutines(), 0u);
}

} // namespace
