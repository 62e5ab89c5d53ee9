// Writing a played league match into the league database.
#include "game/field/clsTorqTeam.h"
#include "game/flow/modTorqGlobals.h"
#include "game/league/LeagueStatements.h"

namespace torq {

namespace {
// Collects one side's figures for the match, taking points against from the opponent's score.
league::TeamGameTotals TotalsOf(const clsTorqTeam& team, const clsTorqTeam& opponent) {
    league::TeamGameTotals t;
    t.TeamName = team.Name;
    t.PointsFor = team.Score;
    t.PointsAgainst = opponent.Score;
    t.PassAttempts = team.PassAtt;
    t.PassCompletions = team.PassComp;
    t.RushingAttempts = team.RushAtt;
    t.RushingYards = team.RushYards;
    return t;
}
} // namespace

void clsTorqTeam::SaveStats(int16_t TeamNum, platform::Database& league) {
    // 3 - TeamNum selects the other team: 1 gives 2, and 2 gives 1.
    const clsTorqTeam& opponent = Teams(3 - TeamNum);
    league::AddGameToTeam(league, TotalsOf(*this, opponent));
}

// Team 1 is written as home and team 2 as visitors, both in one call with the schedule-first
// order.
void WriteLeagueMatchResult(platform::Database& league, int16_t week) {
    league::GameResult result;
    result.Week = week;
    result.Home = TotalsOf(Teams(1), Teams(2));
    result.Visitors = TotalsOf(Teams(2), Teams(1));
    league::WriteGameResult(league, result, league::ResultOrder::ScheduleFirst);
}

} // namespace torq
