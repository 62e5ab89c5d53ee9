#pragma once
// The league's double round robin: every team meets every other once at home and once away,
// with home and away games alternating so that no team is at home (or away) more than two
// games in a row. Made for the shipped league and again for every new season.
#include <vector>

namespace torq::league {

struct ScheduledGame {
    int Week = 0;
    int Visitors = 0; // indexes into the team list
    int Home = 0;
};

// With an odd number of teams one team rests each week (a rest does not break a run of home or
// away games). Weeks = 2 x (teams, rounded up to even, - 1). Each team is at home in half its
// games: the second half of the season is the first with every game the other way round.
std::vector<ScheduledGame> BalancedSchedule(int teamCount, int* weeks);

} // namespace torq::league
