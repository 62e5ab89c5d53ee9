#pragma once
// Every statement the program issues on a league database. Every value goes in as a bound
// parameter, so a team or division name may hold any character ("St. John's Whalers").
// A game result (schedule row and both team rows) is written in one transaction: if any
// part fails, the league stays as it was and the error is passed on.
#include "game/league/GameStatistics.h"
#include "platform/Database.h"
#include <cstdint>
#include <optional>
#include <string>

namespace torq::league {

// ---- Reading --------------------------------------------------------------------------
platform::Recordset LeagueFacts(platform::Database& db);     // Select * from [League]
platform::Recordset TeamsByDivision(platform::Database& db); // ... Order by [Division]
platform::Recordset TeamsByName(platform::Database& db);     // ... Order by [TeamName]
platform::Recordset TeamGames(platform::Database& db, const std::string& teamName);
// The week whose games may be played; a stored value below 1 (or none) counts as 1.
int16_t CurrentWeekOfSchedule(platform::Database& db);
// The first week after this one that has games; nothing when the schedule ends here.
std::optional<int16_t> NextScheduledWeek(platform::Database& db, int32_t week);
// Makes a week the current one (the week a league moves to once all its games are decided).
void SetCurrentWeekOfSchedule(platform::Database& db, int16_t week);
platform::Recordset ScheduleAllWeeks(platform::Database& db);
platform::Recordset ScheduleWeek(platform::Database& db, int32_t week);
platform::Recordset Divisions(platform::Database& db);
// A division's teams, standings points descending.
platform::Recordset DivisionStandings(platform::Database& db, const std::string& division);
platform::Recordset TeamRow(platform::Database& db, const std::string& teamName);
platform::Recordset LeagueGameSettings(platform::Database& db);

// ---- Writing a game result ------------------------------------------------------------
// What one team adds to its season row for one game. "For" is what the team did to the other
// side (sacks of the other passer, passes it intercepted, yards it gained), "Against" what the
// other side did to it.
struct TeamGameTotals {
    std::string TeamName;
    int32_t PointsFor = 0;
    int32_t PointsAgainst = 0;
    int32_t PassAttempts = 0;
    int32_t PassCompletions = 0;
    int32_t RushingAttempts = 0;
    int32_t RushingYards = 0;
    int32_t SacksFor = 0;
    int32_t SacksAgainst = 0;
    int32_t InterceptionsFor = 0;
    int32_t InterceptionsAgainst = 0;
    int32_t TotalYardsFor = 0; // passing plus rushing yards
    int32_t TotalYardsAgainst = 0;
};

// The schedule row of week w and home team: scores, marked played. A row already played is
// left alone, so no game ever gets a second result. Returns the rows changed.
int WriteScheduleResult(platform::Database& db, int32_t week, const std::string& homeTeam, int32_t homeScore,
                        int32_t visitorScore);
// Adds one game to a team's season row: the totals (points, passing, rushing, sacks,
// interceptions, total yards) and a win (W + 1, P + 2), a loss (L + 1) or a tie (T + 1,
// P + 1). Null columns count as 0. Returns the rows changed.
int AddGameToTeam(platform::Database& db, const TeamGameTotals& team);

struct GameResult {
    int32_t Week = 1;
    TeamGameTotals Home;
    TeamGameTotals Visitors;
    // The box scores (and player lines) written with the result; none: the game keeps only
    // its score and team totals.
    std::optional<GameStatistics> Statistics;
};

// When every game of the current week is played, makes the next week that has games the
// current week; after the last week that is the playoffs' next round, added to the schedule
// here (after the championship, its winner joins the champions' list and the week stays).
// True when the week moved; false when a game is still open or the season is over. One
// transaction (or part of the caller's).
bool AdvanceWeekIfComplete(platform::Database& db);

// The order in which the three rows are written: a played league match writes the schedule
// row first, the fast simulation the team rows first. Either way it is one transaction, which
// also moves the league on to its next week when this was the current week's last open game
// (however the game was decided, the week never waits for anything else), and writes the
// game's statistics when it has them. A row that is not
// there (no such game or team, or the game played already) throws platform::DatabaseError and
// nothing is written: neither the result nor the week. A playoff game writes only its schedule
// row (the standings are the regular season's) and a level playoff result is refused.
enum class ResultOrder { ScheduleFirst, TeamsFirst };
void WriteGameResult(platform::Database& db, const GameResult& result,
                     ResultOrder order = ResultOrder::ScheduleFirst);

} // namespace torq::league
