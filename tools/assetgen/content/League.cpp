/*
 * Fills a fresh league database from the team list: one League row of settings, one Teams row per
 * team, and one Schedule row per game from BalancedSchedule. The schedule is built first because
 * its week count goes into the League row. The team indices in each game select entries of teams.
 */
#include "content/League.h"
#include "game/league/RoundRobinSchedule.h"

#include <set>
#include <utility>
#include <vector>

namespace assetgen {

void FillLeagueDatabase(platform::Database& db, const std::vector<TeamInfo>& teams) {
    int weeks = 0;
    const auto games = torq::league::BalancedSchedule(static_cast<int>(teams.size()), &weeks);
    std::set<std::string> divisions;
    // NumberOfDivisions is the count of distinct Division strings, not the count of teams.
    for (const auto& t : teams) divisions.insert(t.Division);

    db.Execute("Create Table [League] ([LeagueName] TEXT, [SmallName] TEXT, [LeagueChampionship] TEXT, "
               "[NumberOfTeams] INTEGER, [NumberOfDivisions] INTEGER, [NumberOfWeeks] INTEGER, "
               "[CurrentWeekOfSchedule] SMALLINT, [PlayClockSeconds] SMALLINT, [QuarterLength] SMALLINT)");
    // The nine values bind by position to the columns just created, ending with week 1, a play
    // clock of 20 and a quarter length of 5.
    db.Execute("Insert into [League] Values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {"Torq Canadian Football League", "TCFL", "The Northern Lights Cup",
                static_cast<int>(teams.size()), static_cast<int>(divisions.size()), weeks, 1, 20, 5});

    // Sixteen stat columns default to 0, so the Teams inserts below, which leave them out, start
    // every team at zero.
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
    // Every team is stored as Canadian and not computer managed. Its number fills SelectionLogo as
    // text and PlayerBitMap as an integer. TeamName is the primary key, so two teams with the same
    // name cannot both be inserted.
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
