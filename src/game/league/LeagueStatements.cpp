/*
 * Holds every SQL statement run on a league database, each a thin wrapper that binds its values as
 * parameters. The reading functions return a Recordset for the caller to walk. WriteGameResult
 * combines the writers inside one platform::Transaction: the schedule row through
 * WriteScheduleResult, both team rows through AddGameToTeam, the optional statistics, and the week
 * advance through AdvanceWeekIfComplete. Any write that changes no row throws before the commit.
 */
#include "game/league/LeagueStatements.h"

#include "game/league/Playoffs.h"
#include "game/league/SeasonTables.h"

namespace torq::league {

using platform::Database;
using platform::Recordset;

Recordset LeagueFacts(Database& db) {
    return db.Query("Select * from [League]");
}
Recordset TeamsByDivision(Database& db) {
    return db.Query("Select * from [Teams] Order by [Division]");
}
Recordset TeamsByName(Database& db) {
    return db.Query("Select * from [Teams] Order by [TeamName]");
}

Recordset TeamGames(Database& db, const std::string& teamName) {
    return db.Query("Select * from [Schedule] Where [VisitingTeam] = ? or [HomeTeam] = ?",
                    {teamName, teamName});
}

// With no League row, or a stored 0 or a negative value, the result is 1. Any other value is
// narrowed to int16_t.
int16_t CurrentWeekOfSchedule(Database& db) {
    Recordset rs = db.Query("Select [CurrentWeekOfSchedule] From [League]");
    if (rs.EndOfFile()) return 1;
    const int64_t week = rs.Field("CurrentWeekOfSchedule").AsInteger();
    return week < 1 ? 1 : static_cast<int16_t>(week);
}

// An aggregate over no rows still returns one row holding NULL, so the IsNull test, not EndOfFile,
// is what detects the end of the schedule.
std::optional<int16_t> NextScheduledWeek(Database& db, int32_t week) {
    Recordset rs = db.Query("Select min([WeekNumber]) From [Schedule] Where [WeekNumber] > ?", {week});
    if (rs.EndOfFile() || rs.Field(size_t{0}).IsNull()) return std::nullopt;
    return static_cast<int16_t>(rs.Field(size_t{0}).AsInteger());
}

void SetCurrentWeekOfSchedule(Database& db, int16_t week) {
    // The week is bound as an int because the bound values take no int16_t directly.
    db.Execute("UPDATE [League] SET [CurrentWeekOfSchedule] = ?", {static_cast<int>(week)});
}

Recordset ScheduleAllWeeks(Database& db) {
    return db.Query("Select * from [Schedule]");
}

Recordset ScheduleWeek(Database& db, int32_t week) {
    return db.Query("Select * from [Schedule] Where [WeekNumber] = ?", {week});
}

Recordset Divisions(Database& db) {
    return db.Query("Select distinct [Division] from [Teams]");
}

Recordset DivisionStandings(Database& db, const std::string& division) {
    return db.Query("select * from [Teams] Where [Division] = ? order by [P] DESC", {division});
}

Recordset TeamRow(Database& db, const std::string& teamName) {
    return db.Query("select * from [Teams] where [TeamName] = ?", {teamName});
}

Recordset LeagueGameSettings(Database& db) {
    return db.Query("select * From [League]");
}

int WriteScheduleResult(Database& db, int32_t week, const std::string& homeTeam, int32_t homeScore,
                        int32_t visitorScore) {
    // A NULL Played counts as unplayed. Once a row is marked played, a second call matches nothing
    // and returns 0, which WriteGameResult turns into an error.
    return db.Execute(
        "UPDATE [Schedule] SET [HScore] = ?, [VScore] = ?, [Played] = ? Where [WeekNumber] = ? AND "
        "[HomeTeam] = ? AND COALESCE([Played], 0) = 0",
        {homeScore, visitorScore, platform::Value::Bool(true), week, homeTeam});
}

int AddGameToTeam(Database& db, const TeamGameTotals& team) {
    std::string sql = "UPDATE [Teams] SET"
                      " [StatsPointsFor] = COALESCE([StatsPointsFor], 0) + ?"
                      ", [StatsPointsAgainst] = COALESCE([StatsPointsAgainst], 0) + ?"
                      ", [StatsPassAttempts] = COALESCE([StatsPassAttempts], 0) + ?"
                      ", [StatsPassCompletions] = COALESCE([StatsPassCompletions], 0) + ?"
                      ", [StatsRushingAttempts] = COALESCE([StatsRushingAttempts], 0) + ?"
                      ", [StatsRushingYards] = COALESCE([StatsRushingYards], 0) + ?"
                      ", [StatsSacksFor] = COALESCE([StatsSacksFor], 0) + ?"
                      ", [StatsSacksAgainst] = COALESCE([StatsSacksAgainst], 0) + ?"
                      ", [StatsInterceptionsFor] = COALESCE([StatsInterceptionsFor], 0) + ?"
                      ", [StatsInterceptionsAgainst] = COALESCE([StatsInterceptionsAgainst], 0) + ?"
                      ", [StatsTotalYardsFor] = COALESCE([StatsTotalYardsFor], 0) + ?"
                      ", [StatsTotalYardsAgainst] = COALESCE([StatsTotalYardsAgainst], 0) + ?";
    // The outcome clause adds no placeholders, so the bound values below keep their positions. A
    // 24-17 game gives W + 1 and P + 2, 17-24 gives L + 1, and 20-20 gives T + 1 and P + 1.
    if (team.PointsFor > team.PointsAgainst)
        sql += ", [W] = COALESCE([W], 0) + 1, [P] = COALESCE([P], 0) + 2";
    else if (team.PointsFor < team.PointsAgainst)
        sql += ", [L] = COALESCE([L], 0) + 1";
    else
        sql += ", [T] = COALESCE([T], 0) + 1, [P] = COALESCE([P], 0) + 1";
    sql += " Where [TeamName] = ?";
    // The values must follow the twelve SET placeholders in order, with TeamName last for the
    // Where clause.
    return db.Execute(sql, {team.PointsFor, team.PointsAgainst, team.PassAttempts, team.PassCompletions,
                            team.RushingAttempts, team.RushingYards, team.SacksFor, team.SacksAgainst,
                            team.InterceptionsFor, team.InterceptionsAgainst, team.TotalYardsFor,
                            team.TotalYardsAgainst, team.TeamName});
}

bool AdvanceWeekIfComplete(Database& db) {
    bool moved = false;
    // The count and the move happen in one transaction, so the week read here is the one that gets
    // replaced.
    InOneTransaction(db, [&] {
        const int16_t week = CurrentWeekOfSchedule(db);
        Recordset open = db.Query(
            "Select count(*) from [Schedule] Where [WeekNumber] = ? AND COALESCE([Played], 0) = 0", {week});
        // Any open game of the current week keeps the week where it is, and moved stays false.
        if (open.Field(size_t{0}).AsInteger() > 0) return;
        std::optional<int16_t> next = NextScheduledWeek(db, week);
        // After the last week the playoffs' next round is added (or the champion crowned).
        if (!next) next = NextPlayoffRound(db);
        // With no further week and no playoff round left, the season has ended and the week stays.
        if (!next) return;
        SetCurrentWeekOfSchedule(db, *next);
        moved = true;
    });
    return moved;
}

// The transaction is committed only at the end. Any throw before that leaves the transaction
// uncommitted, so none of the writes below takes effect.
void WriteGameResult(Database& db, const GameResult& result, ResultOrder order) {
    platform::Transaction transaction(db);
    // Turns an update that matched no row into a DatabaseError naming what was missing.
    auto require = [](int rows, const std::string& what) {
        if (rows < 1) throw platform::DatabaseError("The league has no " + what + ".");
    };
    auto schedule = [&] {
        require(WriteScheduleResult(db, result.Week, result.Home.TeamName, result.Home.PointsFor,
                                    result.Visitors.PointsFor),
                "unplayed game of week " + std::to_string(result.Week) + " at home for " +
                    result.Home.TeamName);
    };
    // A playoff game goes on until one side leads, and only the schedule keeps it: the
    // standings are the regular season's.
    const bool playoff = IsPlayoffGame(db, result.Week, result.Home.TeamName);
    // A level playoff score is refused before anything is written.
    if (playoff && result.Home.PointsFor == result.Visitors.PointsFor)
        throw platform::DatabaseError("A playoff game cannot end level.");
    // The schedule row is written either here or after the team rows, never twice, depending on
    // order.
    if (order == ResultOrder::ScheduleFirst) schedule();
    if (!playoff) {
        require(AddGameToTeam(db, result.Home), "team " + result.Home.TeamName);
        require(AddGameToTeam(db, result.Visitors), "team " + result.Visitors.TeamName);
    }
    if (order == ResultOrder::TeamsFirst) schedule();
    if (result.Statistics) WriteGameStatistics(db, result.Week, *result.Statistics);
    // The week advance runs inside the same transaction; whether the week moved is not used here.
    AdvanceWeekIfComplete(db);
    transaction.Commit();
}

} // namespace torq::league
