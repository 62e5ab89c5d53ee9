#pragma once
// How a computer coach handles the clock late in a half: a team behind saves seconds (its
// time-out after a play that leaves the clock running, pass plays), a team ahead spends them
// (run plays, a snap held until the play clock is nearly out). Plain functions of the numbers,
// so the match window only gathers the situation and acts on the answers; a person's team is
// never managed here.
#include <cstdint>

namespace torq {

// The seconds before the end of a half from which a computer coach manages the clock.
constexpr int LateSeconds = 120;
// The play clock a leading computer offence snaps at; the motion that follows the wait takes
// at most three more seconds, so the snap still comes before a time count.
constexpr int RunDownSnapAt = 5;
// Without a play clock (it counts below zero and never calls a time count) a leading offence
// holds the snap for this long instead.
constexpr int RunDownHoldWithoutPlayClock = 15;

// One team's view of the clock.
struct ClockSituation {
    bool Computer = true; // the team plays in "Computer Mode"
    int Lead = 0;         // its score minus the other team's
    int Quarter = 1;      // 1 to 4, 5 and above overtime
    int QuarterMinutes = 0;
    int QuarterSeconds = 0; // may read below zero right after a play call
    int TimeOutsLeft = 0;
};

enum class ClockPlan { None, Save, Spend };

// Quarters 2 and 4 end a half; every overtime period is played as a half of its own.
bool EndsAHalf(int quarter);
// Within the last two minutes of a half.
bool LateInHalf(int quarter, int minutes, int seconds);
// Save: a computer team behind late in a half; Spend: one ahead; None otherwise (level scores,
// early in a half, a person's team).
ClockPlan PlanFor(const ClockSituation& s);

// After a down: the team calls its time-out when it saves the clock, has one left, and the
// down ended in bounds with the game clock still running (an incomplete pass, a ball carried
// out of bounds or a score gives it nothing to save).
bool TakesTimeOut(const ClockSituation& s, bool endedInBounds, bool gameClockRunning);

// The play type an offence prefers among the plays its playbook offers (0 pass, 1 run, -1 no
// preference): passes when saving the clock, runs when spending it.
int PreferredPlayType(ClockPlan plan);

// Seconds the offence holds the snap after it has lined up, given what the play clock shows:
// 0 unless it spends the clock, and 0 while the game clock stands (a time-out), when the
// wait would spend nothing.
int SnapHoldSeconds(ClockPlan plan, int playClockShown, bool usePlayClock, bool gameClockRunning);

} // namespace torq
