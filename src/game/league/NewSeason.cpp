#include "game/league/NewSeason.h"

#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"
#include "game/league/RoundRobinSchedule.h"
#include "game/league/SeasonNumber.h"
#include "game/league/SeasonTables.h"
#include "platform/Database.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace torq::league {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The columns a table of the file has, in lower case.
std::set<std::string> ColumnsOf(platform::Database& db, const std::string& table) {
    std::set<std::string> columns;
    for (platform::Recordset rs = db.Query("SELECT name FROM pragma_table_info(?)", {table}); !rs.EndOfFile();
         rs.MoveNext())
        columns.insert(Lower(rs.Field(size_t{0}).AsText()));
    return columns;
}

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
    const std::set<std::string> present = ColumnsOf(db, "Teams");
    std::string sql;
    for (const char* column : kSeasonColumns)
        if (present.count(Lower(column))) sql += (sql.empty() ? " [" : ", [") + std::string(column) + "] = 0";
    if (!sql.empty()) db.Execute("UPDATE [Teams] SET" + sql);
}

// A new double round robin of the league's teams. The teams are taken in name order, turned
// by the season number, so each season's schedule differs from the last.
int32_t WriteNewSchedule(platform::Database& db, int32_t season) {
    std::vector<std::string> teams;
    for (platform::Recordset rs = TeamsByName(db); !rs.EndOfFile(); rs.MoveNext())
        teams.push_back(rs.Field("TeamName").AsText());
    if (!teams.empty())
        std::rotate(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>((season - 1) % teams.size()),
                    teams.end());
    int weeks = 0;
    const std::vector<ScheduledGame> games = teams.size() >= 2
                                                 ? BalancedSchedule(static_cast<int>(teams.size()), &weeks)
                                                 : std::vector<ScheduledGame>{};
    db.Execute("DELETE FROM [Schedule]");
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
        db.Execute("DELETE FROM [PlayoffGames]");
        SetCurrentWeekOfSchedule(db, 1);
        if (weeks > 0 && ColumnsOf(db, "League").count("numberofweeks"))
            db.Execute("UPDATE [League] SET [NumberOfWeeks] = ?", {weeks});
        SetCurrentSeasonNumber(db, season);
    });
    return season;
}

} // namespace torq::league
