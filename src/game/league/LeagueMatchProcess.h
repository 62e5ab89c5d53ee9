#pragma once
// A league game played through the real match engine. A match ends its process, so the game
// (and torqsim season) runs each one in a child torqsim:
//   torqsim match --league NAME --home H --visitors V --league-week W --json
//                 --time-limit kMatchTimeLimitSeconds [--seed N]
// which plays it with both teams in "Computer Mode", writes the result to the league as a
// played league game does, and prints its report as JSON; this side reads that report.
#include "game/league/FastSimulation.h"
#include "game/league/GameStatistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torq::league {

// A match takes a second or two; one still running after this long is abandoned by the child
// (torqsim's --time-limit), which then ends with kMatchAbandonedExitCode and writes nothing.
inline constexpr int kMatchTimeLimitSeconds = 60;
inline constexpr int kMatchAbandonedExitCode = 3;

// One team's line of the match report.
struct MatchSide {
    std::string Name;
    int32_t Score = 0, FirstDowns = 0, PassAtt = 0, PassComp = 0, PassYards = 0, RushAtt = 0, RushYards = 0,
            Penalties = 0, PenaltyYards = 0, Touchdowns = 0, FieldGoalsAttempted = 0, FieldGoals = 0,
            Singles = 0, Punts = 0;
    std::vector<PlayerGameLine> Players; // the side's players with a line in the match
};

struct LeagueMatchResult {
    bool Played = false;
    std::string Error; // why there is no result
    MatchSide Home, Visitors;
};

// The child's command line for a league game of the given league (file name without ".lge").
std::vector<std::string> LeagueMatchArguments(const std::string& league, int32_t week,
                                              const std::string& home, const std::string& visitors,
                                              std::optional<uint32_t> seed);
// Reads torqsim's JSON report; Played is false (with the reason) when it is not a whole report.
LeagueMatchResult ReadMatchReport(const std::string& json);
// The box score of a played match: score, first downs, passing, rushing, penalties, net
// offence, touchdowns, field goals and punts; home figure first.
std::vector<BoxScoreLine> MatchBoxScore(const LeagueMatchResult& match);
// Gives the team the side's name and the figures its statistics show, as CopyIntoTeam does for
// a fast simulation.
void CopyIntoTeam(const MatchSide& side, clsTorqTeam& team);

// torqsim: in the program folder (the build tree), else beside the running executable.
std::string TorqsimPath();
// Makes child programs see this program's folder as theirs (TORQ_HOME), so they read the same
// league, rosters and playbooks. Call on the main thread before starting children.
void ShareProgramFolderWithChildren();
// Runs the child to its end and reads its report. Blocks; safe to call from a worker thread.
LeagueMatchResult RunLeagueMatchProcess(const std::string& league, int32_t week, const std::string& home,
                                        const std::string& visitors, std::optional<uint32_t> seed = {});

} // namespace torq::league
