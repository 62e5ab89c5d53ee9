// Writing a played league match into the league database.
#include "game/league/MatchResultWrite.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/league/LeagueStatements.h"

namespace torq {

namespace {
// A team's line of the game result. Its sacks and interceptions are the other side's losses
// (the passer it brought down, the passes it caught), and its own losses count against it.
league::TeamGameTotals TotalsOf(const clsTorqTeam& team, const clsTorqTeam& opponent,
                                const PassingLosses& own, const PassingLosses& opponents) {
    league::TeamGameTotals t;
    t.TeamName = team.Name;
    t.PointsFor = team.Score;
    t.PointsAgainst = opponent.Score;
    t.PassAttempts = team.PassAtt;
    t.PassCompletions = team.PassComp;
    t.RushingAttempts = team.RushAtt;
    t.RushingYards = team.RushYards;
    t.SacksFor = opponents.Sacked;
    t.SacksAgainst = own.Sacked;
    t.InterceptionsFor = opponents.Intercepted;
    t.InterceptionsAgainst = own.Intercepted;
    t.TotalYardsFor = team.PassYards + team.RushYards;
    t.TotalYardsAgainst = opponent.PassYards + opponent.RushYards;
    return t;
}
} // namespace

void clsTorqTeam::SaveStats(int16_t TeamNum, platform::Database& league, const PassingLosses& own,
                            const PassingLosses& opponents) {
    const clsTorqTeam& opponent = Teams(3 - TeamNum);
    league::AddGameToTeam(league, TotalsOf(*this, opponent, own, opponents));
}

void WriteLeagueMatchResult(platform::Database& league, int16_t week, const PassingLosses& home,
                            const PassingLosses& visitors, std::optional<league::GameStatistics> stats) {
    league::GameResult result;
    result.Week = week;
    result.Home = TotalsOf(Teams(1), Teams(2), home, visitors);
    result.Visitors = TotalsOf(Teams(2), Teams(1), visitors, home);
    result.Statistics = std::move(stats);
    league::WriteGameResult(league, result, league::ResultOrder::ScheduleFirst);
}

} // namespace torq
