#pragma once
// A match's statistics as the league keeps them: both teams' box scores (the figures of
// torqsim's report) and every player's line.
#include "game/flow/MatchRunner.h"
#include "game/league/GameStatistics.h"

namespace torq {

class frmMain;

league::TeamBoxScore BoxScoreOf(const MatchTeamReport& team);
league::GameStatistics MatchStatistics(const frmMain& match);

} // namespace torq
