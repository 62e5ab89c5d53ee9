// The computer coach's clock rules as a table: who saves the clock, who spends it, when a
// time-out is called and how long a leading offence holds the snap.
#include "game/flow/ClockManagement.h"

#include <gtest/gtest.h>

#include <string>

namespace torq {
namespace {

struct TimeOutCase {
    const char* what;
    ClockSituation s;
    bool inBounds, clockRunning;
    ClockPlan plan;
    bool timeOut;
};

// Computer, lead, quarter, minutes, seconds, time-outs left.
const TimeOutCase TimeOutCases[] = {
    {"behind by 3, 1:30 left in the 4th", {true, -3, 4, 1, 30, 1}, true, true, ClockPlan::Save, true},
    {"behind, exactly two minutes left", {true, -1, 4, 2, 0, 1}, true, true, ClockPlan::Save, true},
    {"behind, 2:01 left", {true, -7, 4, 2, 1, 1}, true, true, ClockPlan::None, false},
    {"behind late in the 2nd", {true, -10, 2, 0, 45, 1}, true, true, ClockPlan::Save, true},
    {"behind late in overtime", {true, -3, 5, 1, 0, 1}, true, true, ClockPlan::Save, true},
    {"behind in the last seconds of the 1st", {true, -3, 1, 0, 30, 1}, true, true, ClockPlan::None, false},
    {"behind in the last seconds of the 3rd", {true, -3, 3, 0, 30, 1}, true, true, ClockPlan::None, false},
    {"a call ran the seconds below zero: 2:-05 is 1:55",
     {true, -3, 4, 2, -5, 1},
     true,
     true,
     ClockPlan::Save,
     true},
    {"behind, no time-out left", {true, -3, 4, 1, 0, 0}, true, true, ClockPlan::Save, false},
    {"behind, the play ended out of bounds", {true, -3, 4, 1, 0, 1}, false, true, ClockPlan::Save, false},
    {"behind, the clock already stopped", {true, -3, 4, 1, 0, 1}, true, false, ClockPlan::Save, false},
    {"level scores", {true, 0, 4, 1, 0, 1}, true, true, ClockPlan::None, false},
    {"ahead by 3", {true, 3, 4, 1, 0, 1}, true, true, ClockPlan::Spend, false},
    {"a person's team behind", {false, -3, 4, 1, 0, 1}, true, true, ClockPlan::None, false},
    {"a person's team ahead", {false, 3, 4, 1, 0, 1}, true, true, ClockPlan::None, false},
};

TEST(ClockManagementTest, PlanAndTimeOutByTheSituation) {
    for (const TimeOutCase& c : TimeOutCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlanFor(c.s), c.plan);
        EXPECT_EQ(TakesTimeOut(c.s, c.inBounds, c.clockRunning), c.timeOut);
    }
}

TEST(ClockManagementTest, BehindPassesAheadRunsOtherwiseNoPreference) {
    EXPECT_EQ(PreferredPlayType(ClockPlan::Save), 0);
    EXPECT_EQ(PreferredPlayType(ClockPlan::Spend), 1);
    EXPECT_EQ(PreferredPlayType(ClockPlan::None), -1);
}

TEST(ClockManagementTest, OnlyALeadingOffenceHoldsTheSnapAndItSnapsBeforeATimeCount) {
    struct Case {
        ClockPlan plan;
        int shown;
        bool usePlayClock, gameClockRunning;
        int hold;
    } cases[] = {
        {ClockPlan::Spend, 20, true, true, 20 - RunDownSnapAt},
        {ClockPlan::Spend, 11, true, true, 11 - RunDownSnapAt},
        {ClockPlan::Spend, 4, true, true, 0}, // already at the snap mark: no wait at all
        {ClockPlan::Spend, -40, false, true, RunDownHoldWithoutPlayClock},
        {ClockPlan::Spend, 20, true, false, 0}, // a time-out stopped the clock: nothing to spend
        {ClockPlan::Save, 20, true, true, 0},
        {ClockPlan::None, 20, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown));
        EXPECT_EQ(SnapHoldSeconds(c.plan, c.shown, c.usePlayClock, c.gameClockRunning), c.hold);
    }
    // The motion after the wait may take three seconds more: the snap still beats the count.
    EXPECT_GT(RunDownSnapAt - 3, 0);
}

} // namespace
} // namespace torq
