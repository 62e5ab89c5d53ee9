#pragma once
// Runs one whole match without anyone at the controls: both teams in "Computer Mode", on the
// headless back end (started by the caller), with the league's quarter length unless told
// otherwise, and reports the result as torqsim prints it.
#include "game/league/GameStatistics.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torq {

class frmMain;
class PlayRecorder;
struct MatchTally;

struct MatchRunOptions {
    std::string Home, Visitors;   // team names as the league lists them
    std::optional<uint32_t> Seed; // the random generator's seed
    int QuarterMinutes = 0;       // 0: the league's own quarter length
    std::string League = "99 Torq";
    std::string FramesFolder; // save every Every-th drawn frame here as PNG ("" none)
    int Every = 1;
    bool Draw = false; // compose frames even when none are saved
    int32_t TieGameResolution = 0;
    bool PassersHold = false; // computer passers hold the ball (PassersHoldTheBall)
    bool LeagueGame = false;  // write the result to the league's schedule (week Week)
    int16_t Week = 1;
    // Told of every down and kick (nullptr: no record is kept).
    PlayRecorder* Recorder = nullptr;
    // Called on the match window once it exists (tests watch the match through it).
    std::function<void(frmMain&)> Prepare;
};

// What torqsim reports of one team.
struct MatchTeamReport {
    std::string Name;
    int32_t Score = 0, FirstDowns = 0, PassAtt = 0, PassComp = 0, PassYards = 0, RushAtt = 0, RushYards = 0,
            Penalties = 0, PenaltyYards = 0, PossessionSeconds = 0, Touchdowns = 0, ConvertsKick = 0,
            ConvertsPlay = 0, FieldGoalsAttempted = 0, FieldGoals = 0, Singles = 0, Punts = 0,
            TimeOutsUsed = 0, PointsFromEvents = 0, Sacks = 0, Interceptions = 0, FumblesLost = 0,
            LongestRun = 0;
};

struct MatchReport {
    bool Played = false;
    std::string Error; // why no match was played
    uint32_t Seed = 0;
    int32_t Quarters = 0, GameSeconds = 0, Plays = 0, Frames = 0;
    std::string FieldPicture; // the field played on ("TurfField.bmp", "NormalField.bmp", ...)
    MatchTeamReport Home, Visitors;
    // Every player's line, both teams (in the report each team's own under "players").
    std::vector<league::PlayerGameLine> Players;
    bool ResultWritten = false;
};

// What torqsim reports of team n (1 home, 2 visitors) as the match has counted it.
MatchTeamReport TeamReport(int n, const MatchTally& tally);

// Plays the match to its end. The match ends the way every match does (EndMatch); the
// runner catches that and returns what happened.
MatchReport RunMatch(const MatchRunOptions& options);

// The report as one JSON object with torqsim's field names.
std::string MatchReportJson(const MatchReport& report);
// The report as a few lines for people.
std::string MatchReportText(const MatchReport& report);

} // namespace torq
