/*
 * Starts a league's next season: StartNewSeason first checks through SeasonFinished that the
 * current season has its champion, then, inside InOneTransaction, clears the team records,
 * replaces the schedule with a new double round robin from BalancedSchedule, empties the playoff
 * games, makes week 1 current and stores the next season number. Columns and the week count are
 * written only where the league's tables have them.
 */
#include "game/league/NewSeason.h"

#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"
#include "game/league/RoundRobinSchedule.h"
#include "game/league/SeasonNumber.h"
#include "game/league/SeasonTables.h"
#include "platform/Database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace torq::league {

namespace {

// The season columns of a team's row that a new season starts from 0 (those the file has).
void ClearTeamRecords(platform::Database& db) {
    static const char* const kSeasonColumns[] = {"W",
                                                 "L",
                                                 "T",
                                                 "P",
                                                 "StatsPointsFor",
                                                 "StatsPointsAgainst",
                                                 "StatsPassAttempts",
                                                 "StatsPassCompletions",
                                                 "StatsRushingAttempts",
                                                 "StatsRushingYards",
                                                 "StatsSacksFor",
                                                 "StatsSacksAgainst",
                                                 "StatsInterceptionsFor",
                                                 "StatsInterceptionsAgainst",
                                                 "StatsTotalYardsFor",
                                                 "StatsTotalYardsAgainst"};
    // Only columns found on Teams go into the SET list; with W and L alone the statement is
    // "UPDATE [Teams] SET [W] = 0, [L] = 0", and with none no statement runs.
    std::string sql;
    for (const char* column : kSeasonColumns)
        if (ColumnExists(db, "Teams", column))
            sql += (sql.empty() ? " [" : ", [") + std::string(column) + "] = 0";
    if (!sql.empty()) db.Execute("UPDATE [Teams] SET" + sql);
}

// A new double round robin of the league's teams. The teams are taken in name order, turned
// by the season number, so each season's schedule differs from the last.
int32_t WriteNewSchedule(platform::Database& db, int32_t season) {
    std::vector<std::string> teams;
    for (platform::Recordset rs = TeamsByName(db); !rs.EndOfFile(); rs.MoveNext())
        teams.push_back(rs.Field("TeamName").AsText());
    // The turn is (season - 1) modulo the team count: season 1 keeps name order, and with 5 teams
    // season 3 starts at the third name; the empty check keeps the modulo off zero.
    if (!teams.empty())
        std::rotate(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>((season - 1) % teams.size()),
                    teams.end());
    // BalancedSchedule is called only for two or more teams; with fewer no games are made, weeks
    // stays 0 and the old schedule is still deleted below.
    int weeks = 0;
    const std::vector<ScheduledGame> games = teams.size() >= 2
                                                 ? BalancedSchedule(static_cast<int>(teams.size()), &weeks)
                                                 : std::vector<ScheduledGame>{};
    db.Execute("DELETE FROM [Schedule]");
    // The indices from BalancedSchedule pick names from the turned list, so the turn decides who
    // meets whom in each week.
    for (const ScheduledGame& g : games)
        db.Execute("INSERT INTO [Schedule] ([WeekNumber], [VisitingTeam], [VScore], [HomeTeam], [HScore], "
                   "[Played]) VALUES (?, ?, 0, ?, 0, ?)",
                   {g.Week, teams[static_cast<size_t>(g.Visitors)], teams[static_cast<size_t>(g.Home)],
                    platform::Value::Bool(false)});
    return weeks;
}

} // namespace

bool SeasonFinished(platform::Database& db) {
    return SeasonChampion(db).has_value();
}

int32_t StartNewSeason(platform::Database& db) {
    int32_t season = 0;
    InOneTransaction(db, [&] {
        if (!SeasonFinished(db))
            throw platform::DatabaseError("The season is not over: its champion is not decided yet.");
        season = CurrentSeasonNumber(db) + 1;
        EnsureSeasonTables(db);
        ClearTeamRecords(db);
        const int32_t weeks = WriteNewSchedule(db, season);
        // Every row of PlayoffGames goes, not only the old season's, while Champions is left
        // untouched.
        db.Execute("DELETE FROM [PlayoffGames]");
        SetCurrentWeekOfSchedule(db, 1);
        // weeks is 0 when there are fewer than two teams; the stored week count is then kept as it
        // was.
        if (weeks > 0 && ColumnExists(db, "League", "NumberOfWeeks"))
            db.Execute("UPDATE [League] SET [NumberOfWeeks] = ?", {weeks});
        SetCurrentSeasonNumber(db, season);
    });
    return season;
}

} // namespace torq::league
