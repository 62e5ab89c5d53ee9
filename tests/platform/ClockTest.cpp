/*
 * These tests run on the headless back end, where Sleep and WaitUntil move a virtual tick count at
 * once instead of blocking, and each Start resets that count to zero. TickBefore is checked for
 * ordering ticks across the wrap of the 32-bit count.
 */
#include "platform/Backend.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

class VirtualClock : public ::testing::Test {
protected:
    void SetUp() override { Start(BackendOptions{BackendKind::Headless}); }
    void TearDown() override { Shutdown(); }
};

TEST_F(VirtualClock, SleepAndWaitMoveTheClockWithoutWaiting) {
    EXPECT_EQ(TickCount(), 0u);
    Sleep(50);
    EXPECT_EQ(TickCount(), 50u);
    WaitUntil(40); // already past: nothing moves
    EXPECT_EQ(TickCount(), 50u);
    WaitUntil(1000);
    EXPECT_EQ(TickCount(), 1000u);
    Sleep(0);
    EXPECT_EQ(TickCount(), 1000u);
    // A whole day of waits costs no real time.
    for (int i = 0; i < 24; ++i) Sleep(3600 * 1000);
    EXPECT_EQ(TickCount(), 1000u + 24u * 3600u * 1000u);
}

TEST_F(VirtualClock, RestartsAtZeroWithEachStart) {
    Sleep(500);
    Start(BackendOptions{BackendKind::Headless});
    EXPECT_EQ(TickCount(), 0u);
}

TEST(TickOrder, AllowsForTheWrapOfTheCount) {
    EXPECT_TRUE(TickBefore(10, 20));
    EXPECT_FALSE(TickBefore(20, 10));
    EXPECT_FALSE(TickBefore(7, 7));
    // 0xFFFFFFF0 is 16 ticks short of the wrap, so 5 lies 21 ticks after it and still counts as
    // later.
    EXPECT_TRUE(TickBefore(0xFFFFFFF0u, 5)); // 5 comes after the wrap
    EXPECT_FALSE(TickBefore(5, 0xFFFFFFF0u));
}

} // namespace
