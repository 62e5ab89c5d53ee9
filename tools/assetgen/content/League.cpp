#include "content/League.h"

#include <set>

namespace assetgen {

std::vector<ScheduledGame> BalancedSchedule(int teamCount, int* weeks) {
    // The circle method: one team stays put, the others turn one place a round. A "team"
    // past the last real one is the bye.
    const int n = teamCount % 2 == 0 ? teamCount : teamCount + 1;
    const int rounds = n - 1;
    std::vector<int> circle(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) circle[static_cast<size_t>(i)] = i;
    std::vector<ScheduledGame> firstHalf;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < n / 2; ++i) {
            int a = circle[static_cast<size_t>(i)], b = circle[static_cast<size_t>(n - 1 - i)];
            if (a >= teamCount || b >= teamCount) continue;
            // Alternate who is at home so each team's home games spread over the season.
            if ((round + i) % 2 == 1) std::swap(a, b);
            firstHalf.push_back({round + 1, a, b});
        }
        // Keep circle[0], turn the rest one place.
        const int last = circle.back();
        for (size_t k = circle.size() - 1; k > 1; --k) circle[k] = circle[k - 1];
        circle[1] = last;
    }
    std::vector<ScheduledGame> games = firstHalf;
    for (const auto& g : firstHalf)
        games.push_back({g.Week + rounds, g.Home, g.Visitors}); // the return games
    *weeks = 2 * rounds;
    return games;
}

void FillLeagueDatabase(platform::Database& db, const std::vector<TeamInfo>& teams) {
    int weeks = 0;
    const auto games = BalancedSchedule(static_cast<int>(teams.size()), &weeks);
    std::set<std::string> divisions;
    for (const auto& t : teams) divisions.insert(t.Division);

    db.Execute("Create Table [League] ([LeagueName] TEXT, [SmallName] TEXT, [LeagueChampionship] TEXT, "
               "[NumberOfTeams] INTEGER, [NumberOfDivisions] INTEGER, [NumberOfWeeks] INTEGER, "
               "[CurrentWeekOfSchedule] SMALLINT, [PlayClockSeconds] SMALLINT, [QuarterLength] SMALLINT)");
    db.Execute("Insert into [League] Values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {"Torq Canadian Football League", "TCFL", "The Northern Lights Cup",
                static_cast<int>(teams.size()), static_cast<int>(divisions.size()), weeks, 1, 20, 5});

    std::string stats;
    for (const char* c : {"W", "L", "T", "P", "StatsPointsFor", "StatsPointsAgainst", "StatsPassAttempts",
                          "StatsPassCompletions", "StatsRushingAttempts", "StatsRushingYards",
                          "StatsSacksFor", "StatsSacksAgainst", "StatsInterceptionsFor",
                          "StatsInterceptionsAgainst", "StatsTotalYardsFor", "StatsTotalYardsAgainst"})
        stats += std::string(", [") + c + "] SMALLINT DEFAULT 0";
    db.Execute(
        "Create Table [Teams] ([TeamName] TEXT PRIMARY KEY, [TeamSmallName] TEXT, [Location] TEXT, "
        "[Stadium] TEXT, [StadiumType] INTEGER, [Division] TEXT, [CoachesName] TEXT, "
        "[IsCanadianTeam] BOOLEAN, [IsComputerManager] BOOLEAN, [PlayBookFile] TEXT, [RosterDataFile] TEXT, "
        "[SelectionLogo] TEXT, [PlayerBitMap] SMALLINT" +
        stats + ")");
    for (const auto& t : teams)
        db.Execute("Insert into [Teams] ([TeamName], [TeamSmallName], [Location], [Stadium], [StadiumType], "
                   "[Division], [CoachesName], [IsCanadianTeam], [IsComputerManager], [PlayBookFile], "
                   "[RosterDataFile], [SelectionLogo], [PlayerBitMap]) Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?)",
                   {t.TeamName(), t.Name, t.City, t.Stadium, t.StadiumType, t.Division, t.Coach,
                    platform::Value::Bool(true), platform::Value::Bool(false), t.PlayBookFile(),
                    t.RosterFile(), std::to_string(t.Number), t.Number});

    db.Execute("Create Table [Schedule] ([WeekNumber] SMALLINT, [VisitingTeam] TEXT, [VScore] INTEGER, "
               "[HomeTeam] TEXT, [HScore] INTEGER, [Played] BOOLEAN)");
    for (const auto& g : games)
        db.Execute("Insert into [Schedule] Values (?, ?, 0, ?, 0, ?)",
                   {g.Week, teams[static_cast<size_t>(g.Visitors)].TeamName(),
                    teams[static_cast<size_t>(g.Home)].TeamName(), platform::Value::Bool(false)});
}

} // namespace assetgen
