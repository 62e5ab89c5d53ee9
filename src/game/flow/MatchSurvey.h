#pragma once
// A survey over many seeded matches: each plays through the real match code with a record of
// its downs (PlayRecorder), and the figures that balance the game's football are taken from
// those records: carries, passes, kicks and scoring per scrimmage play, the computer's calls
// and the formations of each playbook they used, and who won.
#include "game/flow/MatchRunner.h"
#include "game/flow/PlayRecorder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace torq {

struct SurveyOptions {
    int Matches = 0;
    uint32_t Seed = 1; // the first match's seed; each match after it the next number
    int QuarterMinutes = 0;
    std::string League = "99 Torq";
    bool PassersHold = false; // computer passers hold the ball to measure the protection
};

// One match of the survey: who played, its report and its record.
struct SurveyMatch {
    std::string Home, Visitors;
    uint32_t Seed = 0;
    MatchReport Report;
    std::vector<DownRecord> Records;
};

// Figures of a set of carries.
struct CarryFigures {
    int32_t Carries = 0;
    double Mean = 0, Median = 0;
    double AtOrBehindLine = 0; // share of carries for 0 yards or less
    double TwentyOrMore = 0;   // share of carries of 20 yards or more
};

// One team's calls by the offence formations of its playbook.
struct FormationUse {
    std::string Team;
    bool PlaybookRead = false; // false: the playbook could not be read, nothing below is known
    // Every formation of the playbook in its own order with the calls made from it, then any
    // formation called that the playbook does not list.
    std::vector<std::pair<std::string, int32_t>> Called;
    std::vector<std::string> NeverCalled; // the playbook's formations with no call
};

// The offence formations of each team's playbook, by team name as the league lists it; a team
// whose playbook cannot be read has no entry.
using PlaybookFormations = std::map<std::string, std::vector<std::string>>;

struct SurveyFigures {
    int32_t Matches = 0;
    CarryFigures Carries, CarriesLeft, CarriesRight;
    int32_t PassAttempts = 0, Completions = 0, PassYards = 0, Sacks = 0, Interceptions = 0, Scrambles = 0;
    double Completion = 0, YardsPerAttempt = 0;
    double SackShare = 0;         // sacks of drop-backs (attempts, sacks and scrambles)
    double InterceptionShare = 0; // of attempts
    double FramesToThrow = 0;     // mean frames from the snap to the throw
    // Mean frames from the snap to the first defender within tackling reach of the passer, over
    // the drop-backs where one got there before the throw, and the share of drop-backs so met.
    double FramesToPressure = 0, PressureShare = 0;
    // The median time from the snap to the first defender within reach of a passer who drops
    // back behind the line (drops of three to seven yards), over all such drop-backs: one never
    // reached counts as longer than any. In seconds at the default frame pace; -1 when more
    // than half were never reached, or there were none. Meaningful with PassersHold, when no
    // passer throws before the rush gets to him.
    double MedianSecondsToPressure = -1;
    int32_t DropBacks = 0;
    int32_t ScrimmagePlays = 0, Punts = 0, FieldGoals = 0, Points = 0;
    double PuntsPer100 = 0, FieldGoalsPer100 = 0, PointsPer100 = 0;
    int32_t Calls = 0;
    std::vector<std::pair<std::string, int32_t>> TopCalls; // the ten most called plays, most first
    int32_t HomeWins = 0, VisitorsWins = 0, Ties = 0;
    int32_t TimeOuts = 0; // time-outs called by either side
    // Each team that played, in the order of its name (empty when no playbooks were given).
    std::vector<FormationUse> Formations;
};

// The league's teams as ordered pairs (home, visitors), every team against every other.
std::vector<std::pair<std::string, std::string>> LeaguePairs(const std::string& league);

// Plays the survey: match i (from 0) is the pair i (cycling) with seed Seed + i. playOne plays
// one match (the caller starts the back end around it); an empty error when all were played.
std::string RunSurvey(const SurveyOptions& options,
                      const std::function<MatchReport(const MatchRunOptions&)>& playOne,
                      std::vector<SurveyMatch>* matches);

// The offence formations of the playbook of every team of the league.
PlaybookFormations LeaguePlaybookFormations(const std::string& league);

SurveyFigures Summarise(const std::vector<SurveyMatch>& matches, const PlaybookFormations& playbooks = {});

std::string SurveyText(const SurveyFigures& f);
std::string SurveyJson(const SurveyFigures& f, const std::vector<SurveyMatch>& matches);

} // namespace torq
