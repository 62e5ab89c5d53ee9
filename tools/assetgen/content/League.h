#pragma once
// The league file "99 Torq.lge": the league's settings, its teams and a balanced schedule.
#include "content/TeamList.h"
#include "platform/Database.h"

#include <string>
#include <vector>

namespace assetgen {

struct ScheduledGame {
    int Week = 0;
    int Visitors = 0; // indexes into the team list
    int Home = 0;
};

// A double round robin: every team meets every other once at home and once away; with an
// odd number of teams one team rests each week. Weeks = 2 x (teams, rounded up to even, - 1).
std::vector<ScheduledGame> BalancedSchedule(int teamCount, int* weeks);

// Creates the League, Teams and Schedule tables and fills them (bound parameters).
void FillLeagueDatabase(platform::Database& db, const std::vector<TeamInfo>& teams);

constexpr const char* kLeagueFileName = "99 Torq.lge";

} // namespace assetgen
