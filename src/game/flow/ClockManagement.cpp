/*
 * Gives a computer coach a clock plan from one team's lead and the time left in a half. From that
 * plan it derives the time-out call, the preferred play type and the snap hold. PlanFor is the
 * single source of the plan, and TakesTimeOut asks it directly.
 */
#include "game/flow/ClockManagement.h"

#include <algorithm>

namespace torq {

bool EndsAHalf(int quarter) {
    return quarter == 2 || quarter >= 4;
}

bool LateInHalf(int quarter, int minutes, int seconds) {
    if (!EndsAHalf(quarter)) return false;
    // Seconds run below zero by a play call come off the minute (1:-05 is 0:55).
    const int left = std::max(0, minutes * 60 + seconds);
    // LateSeconds is 120, so 2:00 left counts as late and 2:01 does not.
    return left <= LateSeconds;
}

ClockPlan PlanFor(const ClockSituation& s) {
    if (!s.Computer || s.Lead == 0 || !LateInHalf(s.Quarter, s.QuarterMinutes, s.QuarterSeconds))
        return ClockPlan::None;
    return s.Lead < 0 ? ClockPlan::Save : ClockPlan::Spend;
}

bool TakesTimeOut(const ClockSituation& s, bool endedInBounds, bool gameClockRunning) {
    return PlanFor(s) == ClockPlan::Save && s.TimeOutsLeft > 0 && endedInBounds && gameClockRunning;
}

int PreferredPlayType(ClockPlan plan) {
    switch (plan) {
    case ClockPlan::Save:
        return 0;
    case ClockPlan::Spend:
        return 1;
    default:
        return -1;
    }
}

int SnapHoldSeconds(ClockPlan plan, int playClockShown, bool usePlayClock, bool gameClockRunning) {
    if (plan != ClockPlan::Spend || !gameClockRunning) return 0;
    if (!usePlayClock) return RunDownHoldWithoutPlayClock;
    // A play clock showing 12 holds 7 seconds; one showing 5 or less holds none.
    return std::max(0, playClockShown - RunDownSnapAt);
}

} // namespace torq
