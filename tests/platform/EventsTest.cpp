#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Events.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

class Timers : public ::testing::Test {
protected:
    void SetUp() override { Start(BackendOptions{BackendKind::Headless}); }
    void TearDown() override { Shutdown(); }
};

TEST_F(Timers, FireOnlyInsideDoEventsAndAtMostOncePerPump) {
    Timer timer;
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetInterval(100);
    timer.SetEnabled(true);

    Sleep(350); // three intervals pass, but nothing runs outside a pump
    EXPECT_EQ(fired, 0);
    DoEvents();
    EXPECT_EQ(fired, 1);
    DoEvents(); // same tick: the interval counts again from the firing
    EXPECT_EQ(fired, 1);
    Sleep(99);
    DoEvents();
    EXPECT_EQ(fired, 1);
    Sleep(1);
    DoEvents();
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, DisabledOrZeroIntervalNeverFire) {
    Timer disabled, zero;
    int fired = 0;
    disabled.OnTimer = zero.OnTimer = [&] { ++fired; };
    disabled.SetInterval(10);
    zero.SetInterval(0);
    zero.SetEnabled(true);
    Sleep(100);
    DoEvents();
    EXPECT_EQ(fired, 0);
    disabled.SetEnabled(true); // counts from being enabled, not from being made
    DoEvents();
    EXPECT_EQ(fired, 0);
    Sleep(10);
    DoEvents();
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, HandlerMayPumpAgainOrDestroyItsTimer) {
    auto timer = std::make_unique<Timer>();
    Timer other;
    int fired = 0, otherFired = 0;
    other.OnTimer = [&] { ++otherFired; };
    other.SetInterval(100);
    other.SetEnabled(true);
    timer->SetInterval(100);
    timer->SetEnabled(true);
    timer->OnTimer = [&] {
        ++fired;
        Sleep(500);
        DoEvents();    // a message loop inside the handler: this timer must not re-enter
        timer.reset(); // the window closes from its own timer
    };
    Sleep(100);
    DoEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(otherFired, 1); // fired once, by the nested pump or the outer one
    Sleep(100);
    DoEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(otherFired, 2);
}

TEST_F(Timers, MessageLoopJumpsToEachTimerAndEndsWhenNothingCanHappen) {
    Timer timer;
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetInterval(250);
    timer.SetEnabled(true);
    RunMessageLoop([&] { return fired < 4; });
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(TickCount(), 1000u);

    timer.SetEnabled(false);
    try {
        RunMessageLoop([] { return true; });
        FAIL() << "a headless loop with no script and no timer must end the run";
    } catch (const EndProcess& end) {
        EXPECT_EQ(end.ExitCode, 0);
    }
}

TEST_F(Timers, WithoutInputOnlyTimersEndTheRunAfterTenMinutes) {
    // No script: nothing will ever be typed, so a window that only a timer keeps busy
    // (an animation) must not hold a headless run for ever.
    Timer timer;
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    EXPECT_THROW(RunMessageLoop([] { return true; }), EndProcess);
    EXPECT_EQ(TickCount(), 600000u);
    EXPECT_EQ(fired, 600);
}

TEST_F(Timers, LoopThatOnlyPumpsStillSeesTimeMove) {
    // A loop that pumps without sleeping must not freeze the virtual clock for ever.
    Timer timer;
    bool fired = false;
    timer.OnTimer = [&] { fired = true; };
    timer.SetInterval(5);
    timer.SetEnabled(true);
    for (int i = 0; i < 100000 && !fired; ++i) DoEvents();
    EXPECT_TRUE(fired);
}

} // namespace
