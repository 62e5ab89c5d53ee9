/*
 * Gathers a match's statistics in the league's form. Each side's counts in the match's Tally go
 * through TeamReport (1 home, 2 visitors) and are copied into a box score, and the player lines
 * come from PlayerStats. Both are read at the moment of the call.
 */
#include "game/flow/MatchStatistics.h"

#include "game/flow/frmMain.h"

namespace torq {

// Copies the name and every report figure field by field, except PointsFromEvents, which is not
// carried over.
league::TeamBoxScore BoxScoreOf(const MatchTeamReport& t) {
    league::TeamBoxScore b;
    b.TeamName = t.Name;
    b.Score = t.Score;
    b.FirstDowns = t.FirstDowns;
    b.PassAtt = t.PassAtt;
    b.PassComp = t.PassComp;
    b.PassYards = t.PassYards;
    b.RushAtt = t.RushAtt;
    b.RushYards = t.RushYards;
    b.Penalties = t.Penalties;
    b.PenaltyYards = t.PenaltyYards;
    b.PossessionSeconds = t.PossessionSeconds;
    b.Touchdowns = t.Touchdowns;
    b.ConvertsKick = t.ConvertsKick;
    b.ConvertsPlay = t.ConvertsPlay;
    b.FieldGoalsAttempted = t.FieldGoalsAttempted;
    b.FieldGoals = t.FieldGoals;
    b.Singles = t.Singles;
    b.Punts = t.Punts;
    b.TimeOutsUsed = t.TimeOutsUsed;
    b.Sacks = t.Sacks;
    b.Interceptions = t.Interceptions;
    b.FumblesLost = t.FumblesLost;
    b.LongestRun = t.LongestRun;
    return b;
}

// Builds both box scores from the same Tally, so the home and visitors' figures come from one
// reading of the match.
league::GameStatistics MatchStatistics(const frmMain& match) {
    league::GameStatistics stats;
    stats.Home = BoxScoreOf(TeamReport(1, match.Tally));
    stats.Visitors = BoxScoreOf(TeamReport(2, match.Tally));
    stats.Players = match.PlayerStats.Lines();
    return stats;
}

} // namespace torq
