/*
 * Steps a simulated world frame by frame and checks in which frame, and in what order, waiting
 * routines resume and what ends them. Runner's routines note frame numbers or short strings as
 * they go; Fixture builds a runner under a panel and lends it a journal; a test then starts
 * routines, runs frames and reads the notes. The expected numbers rest on sixty frames to the
 * second, so that a five second wait begun at time zero ends in frame 300.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/World.h"

using host::Routine;
using host::Wait;

namespace {

// A behaviour whose routines write into a shared journal.
struct Runner : host::Behaviour {
    std::vector<std::string>* journal = nullptr;
    std::vector<long long> resumedAt;

    void Note(const std::string& s) { journal->push_back(s); }

    Routine WaitOnce(double seconds) {
        co_await Wait(seconds);
        resumedAt.push_back(world().frameCount());
    }
    // The name is taken by value, so the suspended routine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Named(std::string name, double first, double second) {
        co_await Wait(first);
        Note(name + "1");
        co_await Wait(second);
        Note(name + "2");
    }
    Routine Forever() {
        for (;;) {
            co_await Wait(1);
            resumedAt.push_back(world().frameCount());
        }
    }
    Routine HideSelfThenWait() {
        Note("before");
        gameObject().SetActive(false);
        co_await Wait(1);
        Note("after");
    }
};

struct Fixture {
    host::World world;
    std::vector<std::string> journal;
    // Members are built in the order they are declared: the world must come before the panel, and
    // the panel before the runner that is hung under it.
    host::Object& panel = world.Create<host::Object>("panel");
    Runner& runner = Make("runner", &panel);

    Runner& Make(const std::string& name, host::Object* parent) {
        Runner& r = world.Create<host::Object>(name, parent).AddBehaviour<Runner>();
        r.journal = &journal;
        return r;
    }
};

}  // namespace

TEST(Scheduler, FiveSecondWaitFromTimeZeroResumesInFrameThreeHundred) {
    Fixture f;
    f.world.StartScene();
    f.runner.StartCoroutine(f.runner.WaitOnce(5));
    f.world.Frames(299);
    EXPECT_TRUE(f.runner.resumedAt.empty());
    f.world.Frame();
    EXPECT_EQ(f.runner.resumedAt, std::vector<long long>{300});
}

TEST(Scheduler, WaitsCountFromWhenTheyBegan) {
    Fixture f;
    f.world.Frames(10);
    f.runner.StartCoroutine(f.runner.WaitOnce(1));
    f.runner.StartCoroutine(f.runner.WaitOnce(0.1));
    f.runner.StartCoroutine(f.runner.WaitOnce(0));
    f.runner.StartCoroutine(f.runner.WaitOnce(std::nan("")));  // a bad wait ends at once, not never
    f.world.Frames(100);
    // Order of resuming, not of starting. From frame 10, the waits of 0 and NaN end in the next
    // frame, 11; 0.1 s is 6 frames, giving 16; 1 s is 60, giving 70.
    EXPECT_EQ(f.runner.resumedAt, (std::vector<long long>{11, 11, 16, 70}));
}

TEST(Scheduler, BodyRunsAtOnceUpToItsFirstWait) {
    Fixture f;
    f.runner.StartCoroutine(f.runner.Named("a", 1, 1));
    f.runner.StartCoroutine(f.runner.HideSelfThenWait());
    EXPECT_EQ(f.journal, std::vector<std::string>{"before"});
}

TEST(Scheduler, RoutinesResumeInTheOrderTheyBeganWaiting) {
    Fixture f;
    // x's second wait begins at 1 s, after y's only wait began at 0 s; both end at 2 s.
    f.runner.StartCoroutine(f.runner.Named("x", 1, 1));
    f.runner.StartCoroutine(f.runner.Named("y", 2, 5));
    f.runner.StartCoroutine(f.runner.Named("z", 2, 5));
    f.world.Frames(120);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"x1", "y1", "z1", "x2"}));
}

TEST(Scheduler, HidingTheOwnerOrAnAncestorEndsRoutinesForGood) {
    struct Case {
        const char* what;
        bool hideParent;
    };
    for (Case c : {Case{"owner", false}, Case{"ancestor", true}}) {
        SCOPED_TRACE(c.what);
        Fixture f;
        Runner& other = f.Make("other", nullptr);
        f.runner.StartCoroutine(f.runner.Forever());
        other.StartCoroutine(other.Forever());
        f.world.Frames(60);
        EXPECT_EQ(f.runner.resumedAt.size(), 1u);

        host::Object& hidden = c.hideParent ? f.panel : f.runner.gameObject();
        hidden.SetActive(false);
        hidden.SetActive(true);  // showing again does not revive it
        f.world.Frames(300);
        EXPECT_EQ(f.runner.resumedAt.size(), 1u);
        // 360 frames in all with a resume every 60 make 6, while the hidden runner keeps the 1 it
        // had at frame 60.
        EXPECT_EQ(other.resumedAt.size(), 6u) << "routines of other objects go on";
        EXPECT_EQ(f.world.scheduler().routineCount(), 1u);
    }
}

TEST(Scheduler, RoutineThatHidesItsOwnObjectEnds) {
    Fixture f;
    f.runner.StartCoroutine(f.runner.HideSelfThenWait());
    // Shown again before a frame has run, so the hiding itself must end the routine: a check made
    // only on resuming would find the object active and let the second note through.
    f.runner.gameObject().SetActive(true);
    f.world.Frames(120);
    EXPECT_EQ(f.journal, std::vector<std::string>{"before"});
    EXPECT_EQ(f.world.scheduler().routineCount(), 0u);
}

TEST(Scheduler, RoutineOnAHiddenObjectDoesNotStart) {
    Fixture f;
    f.panel.SetActive(false);
    f.runner.StartCoroutine(f.runner.HideSelfThenWait());
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.world.scheduler().routineCount(), 0u);
}

TEST(Scheduler, InvokeRepeatingCallsAfterFirstThenEveryPeriod) {
    Fixture f;
    std::vector<long long> calls;
    int counted = 0;
    f.runner.InvokeRepeating(
        [&, n = 0]() mutable {
            calls.push_back(f.world.frameCount());
            counted = ++n;  // state kept between calls
        },
        1, 2);
    f.world.Frames(300);
    EXPECT_EQ(calls, (std::vector<long long>{60, 180, 300}));
    EXPECT_EQ(counted, 3);

    f.runner.CancelInvoke();
    f.world.Frames(300);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Scheduler, ManyRoutinesAllResumeOnTime) {
    Fixture f;
    for (int i = 0; i < 300; ++i) f.runner.StartCoroutine(f.runner.WaitOnce(1 + i % 3));
    f.world.Frames(180);
    ASSERT_EQ(f.runner.resumedAt.size(), 300u);
    // A hundred routines wait for each of 1, 2 and 3 s, and resumedAt fills by time: entries 0 to
    // 99 hold 60, the next hundred 120, the last 180.
    for (std::size_t i = 0; i < 300; ++i)
        EXPECT_EQ(f.runner.resumedAt[i], 60 * (1 + static_cast<long long>(i) / 100));
    EXPECT_EQ(f.world.scheduler().routineCount(), 0u);
}
