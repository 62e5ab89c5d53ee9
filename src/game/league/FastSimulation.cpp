/*
 * Fast-simulates one scheduled league game and records it. CheckScheduledGame tests, in order, the
 * current week, that both teams are named, that the week holds the game, that it is unplayed and
 * that both roster files exist; the first failure becomes a refusal with a message and icon.
 * FastSimGame repeats that check, reads both teams' rows, simulates each side on its own
 * clsSimulateGame and settles a playoff tie. It then builds the display lines and writes a
 * GameResult with season totals and a stored box score. BoxScoreLines and CopyIntoTeam also read
 * the two simulation objects.
 */
#include "game/league/FastSimulation.h"

#include "game/field/clsTorqTeam.h"
#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"
#include "game/core/modTorqFootball.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "game/core/PlayerCopy.h"

#include <cstdlib>

namespace torq::league {

namespace {

using platform::MessageIcon;

// Templated so GameCheck and FastSimOutcome are filled the same way.
template <class Outcome>
void Refuse(Outcome& outcome, FastSimRefusal why, std::string message, MessageIcon icon) {
    outcome.Refusal = why;
    outcome.Message = std::move(message);
    outcome.Icon = icon;
}

bool RosterFileExists(const std::string& teamName) {
    return platform::FileExists(TeamFilePath("Teams\\" + teamName + ".ros"));
}

// The game's row in its week: found, and whether it has been played.
struct ScheduledGame {
    bool Found = false;
    bool Played = false;
};

// Matches the exact text of both names in this home/visitors order, so a reversed pairing is not
// found; among duplicate rows, any played one marks the game played.
ScheduledGame FindGame(platform::Database& league, int32_t week, const std::string& home,
                       const std::string& visitors) {
    ScheduledGame game;
    platform::Recordset rs = ScheduleWeek(league, week);
    for (; !rs.EndOfFile(); rs.MoveNext()) {
        if (rs.Field("HomeTeam").AsText() != home || rs.Field("VisitingTeam").AsText() != visitors) continue;
        game.Found = true;
        game.Played = game.Played || rs.Field("Played").AsBool();
    }
    return game;
}

// The team's logo number, when its row holds one; nothing when the team has no row.
bool ReadTeamLogo(platform::Database& league, const std::string& teamName, std::optional<int16_t>* logo) {
    // Fails only when the team has no row; the logo is reset first, so a row without a usable
    // value leaves it empty.
    platform::Recordset rs = TeamRow(league, teamName);
    if (rs.EndOfFile()) return false;
    logo->reset();
    if (rs.HasField("SelectionLogo")) {
        const std::string text = rs.Field("SelectionLogo").AsText();
        char* end = nullptr;
        // Leading digits are read: "12abc" gives 12, while "abc", "-1" and "40000" leave no logo
        // because they fall outside the checks.
        const long n = std::strtol(text.c_str(), &end, 10);
        if (end != text.c_str() && n >= 0 && n <= 32767) *logo = static_cast<int16_t>(n);
    }
    return true;
}

// The rows the simulation needs beyond the checks: both teams' logos (and rows).
bool ReadLogos(platform::Database& league, FastSimOutcome& outcome) {
    // The address comparison picks which logo field belongs to each name; a missing home team
    // stops before the visitors are read.
    for (const std::string* name : {&outcome.HomeTeam, &outcome.VisitingTeam}) {
        std::optional<int16_t>* logo = name == &outcome.HomeTeam ? &outcome.HomeLogo : &outcome.VisitorsLogo;
        if (!ReadTeamLogo(league, *name, logo)) {
            Refuse(outcome, FastSimRefusal::NoSuchTeam, "The league has no team named " + *name + ".",
                   MessageIcon::Warning);
            return false;
        }
    }
    return true;
}

// A team's season figures from the two simulated halves of the game: its own draws are what it
// did (its sacks and interceptions are made on defence), the opponent's what was done to it.
TeamGameTotals Totals(const std::string& name, const clsSimulateGame& own, const clsSimulateGame& opponent) {
    // Points against are the opponent's points: a 21 to 14 game gives the home side 21 for and 14
    // against.
    TeamGameTotals t;
    t.TeamName = name;
    t.PointsFor = own.TotalPointsScored;
    t.PointsAgainst = opponent.TotalPointsScored;
    t.PassAttempts = own.PassAttempts;
    t.PassCompletions = own.PassCompletions;
    t.RushingAttempts = own.RunAttempts;
    t.RushingYards = own.RushingYardage;
    t.SacksFor = own.SacksFor;
    t.SacksAgainst = opponent.SacksFor;
    t.InterceptionsFor = own.InterceptionsFor;
    t.InterceptionsAgainst = opponent.InterceptionsFor;
    t.TotalYardsFor = own.GrossYards;
    t.TotalYardsAgainst = opponent.GrossYards;
    return t;
}

// A team's box score from the two simulated halves of the game. The simulation draws no
// converts, punts, time-outs or longest run: those stay empty.
TeamBoxScore SimulatedBoxScore(const std::string& name, const clsSimulateGame& own,
                               const clsSimulateGame& opponent) {
    TeamBoxScore b;
    b.TeamName = name;
    b.Score = own.TotalPointsScored;
    b.FirstDowns = own.FirstDowns;
    b.PassAtt = own.PassAttempts;
    b.PassComp = own.PassCompletions;
    b.PassYards = own.PassingYardage;
    b.RushAtt = own.RunAttempts;
    b.RushYards = own.RushingYardage;
    b.Penalties = own.Penalties;
    b.PenaltyYards = own.PenaltyYards;
    // Possession is drawn in minutes: 31 becomes 1860 seconds.
    b.PossessionSeconds = own.TimeOfPossesion * 60;
    // Touchdowns are the sum of passing and rushing ones.
    b.Touchdowns = own.PassingTDs + own.RushingTDs;
    b.FieldGoalsAttempted = own.FieldGoalAttempts;
    b.FieldGoals = own.FieldGoals;
    b.Singles = own.SinglePoints;
    // What befell its passing is what the other side made on defence.
    b.Sacks = opponent.SacksFor;
    b.Interceptions = opponent.InterceptionsFor;
    b.FumblesLost = own.FumblesLost;
    return b;
}

// Two numbers joined with "/", e.g. "12/140".
std::string Slash(int32_t a, int32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// A playoff game is never level: a side drawn at random kicks a field goal in overtime.
void DecideInOvertime(clsSimulateGame& home, clsSimulateGame& visitors) {
    // A draw of 0 makes the home side kick; the goal adds one attempt, one made field goal and 3
    // points, so 17 to 17 becomes 20 to 17.
    clsSimulateGame& kicker = SimulationDraw(RandomFraction(), 0, 1) == 0 ? home : visitors;
    ++kicker.FieldGoalAttempts;
    ++kicker.FieldGoals;
    kicker.TotalPointsScored += 3;
}

} // namespace

GameCheck CheckScheduledGame(platform::Database& league, int32_t week, const std::string& homeTeam,
                             const std::string& visitingTeam) {
    GameCheck check;
    const int16_t currentWeek = CurrentWeekOfSchedule(league);
    // Only the schedule's current week may be simulated, and the message names that week.
    if (week != currentWeek) {
        Refuse(check, FastSimRefusal::NotCurrentWeek,
               "You must finish week " + std::to_string(currentWeek) + " of the schedule.",
               MessageIcon::Information);
        return check;
    }
    if (homeTeam.empty() || visitingTeam.empty()) {
        Refuse(check, FastSimRefusal::NoGameSelected, "Select a game of the schedule first.",
               MessageIcon::Information);
        return check;
    }
    const ScheduledGame game = FindGame(league, week, homeTeam, visitingTeam);
    if (!game.Found) {
        Refuse(check, FastSimRefusal::NoSuchGame,
               "Week " + std::to_string(week) + " has no game of the " + visitingTeam + " at the " +
                   homeTeam + ".",
               MessageIcon::Information);
        return check;
    }
    if (game.Played) {
        Refuse(check, FastSimRefusal::AlreadyPlayed, "This game has already been played.",
               MessageIcon::Information);
        return check;
    }
    // Either team's missing roster file refuses the game.
    if (!RosterFileExists(homeTeam) || !RosterFileExists(visitingTeam)) {
        Refuse(check, FastSimRefusal::MissingRoster, "Missing a team roster file.", MessageIcon::Warning);
        return check;
    }
    return check;
}

FastSimOutcome FastSimGame(platform::Database& league, int32_t week, const std::string& homeTeam,
                           const std::string& visitingTeam) {
    // The names and title, e.g. "Fast Sim - [A vs. B]", are set before checking, so a refused
    // outcome still carries them.
    FastSimOutcome outcome;
    outcome.Week = week;
    outcome.HomeTeam = homeTeam;
    outcome.VisitingTeam = visitingTeam;
    outcome.Title = "Fast Sim - [" + homeTeam + " vs. " + visitingTeam + "]";
    const GameCheck check = CheckScheduledGame(league, week, homeTeam, visitingTeam);
    if (!check.Ok()) {
        Refuse(outcome, check.Refusal, check.Message, check.Icon);
        return outcome;
    }
    if (!ReadLogos(league, outcome)) return outcome;

    // The two sides are drawn independently and combined only in the totals and box scores.
    outcome.Home.SimulateGame();
    outcome.Visitors.SimulateGame();
    // Only playoff ties are broken; a regular-season tie stands.
    if (outcome.Home.TotalPointsScored == outcome.Visitors.TotalPointsScored &&
        IsPlayoffGame(league, week, homeTeam))
        DecideInOvertime(outcome.Home, outcome.Visitors);
    // Built after any overtime, so the extra field goal appears in the lines.
    outcome.BoxScore = BoxScoreLines(outcome.Home, outcome.Visitors);

    GameResult result;
    result.Week = week;
    result.Home = Totals(homeTeam, outcome.Home, outcome.Visitors);
    result.Visitors = Totals(visitingTeam, outcome.Visitors, outcome.Home);
    GameStatistics stats;
    stats.FastSimulated = true;
    stats.Home = SimulatedBoxScore(homeTeam, outcome.Home, outcome.Visitors);
    stats.Visitors = SimulatedBoxScore(visitingTeam, outcome.Visitors, outcome.Home);
    result.Statistics = std::move(stats);
    // Reached only after every check passed; a refusal writes nothing.
    WriteGameResult(league, result, ResultOrder::TeamsFirst);
    return outcome;
}

// Each row needs only one side's own figures, unlike the stored lines, which read the opponent for
// sacks and interceptions.
std::vector<BoxScoreLine> BoxScoreLines(const clsSimulateGame& home, const clsSimulateGame& visitors) {
    auto line = [&](const char* caption, auto figure) {
        return BoxScoreLine{caption, figure(home), figure(visitors)};
    };
    using G = const clsSimulateGame&;
    return {
        line("Score", [](G g) { return std::to_string(g.TotalPointsScored); }),
        line("First Downs", [](G g) { return std::to_string(g.FirstDowns); }),
        line("Passes Att / Comp / Yards",
             [](G g) {
                 return Slash(g.PassAttempts, g.PassCompletions) + "/" + std::to_string(g.PassingYardage);
             }),
        line("Rushes / Yards", [](G g) { return Slash(g.RunAttempts, g.RushingYardage); }),
        line("Team Losses", [](G g) { return Slash(g.Penalties, g.PenaltyYards); }),
        line("Net Offense", [](G g) { return std::to_string(g.NetYards); }),
        line("Sacks For", [](G g) { return std::to_string(g.SacksFor); }),
        line("Turnovers - Fumbles / INT's", [](G g) { return Slash(g.FumblesLost, g.InterceptionsFor); }),
    };
}

// Copies the score and five play figures into the team, narrowing the score to int16_t.
void CopyIntoTeam(const clsSimulateGame& game, clsTorqTeam& team) {
    team.Score = static_cast<int16_t>(game.TotalPointsScored);
    team.FirstDowns = game.FirstDowns;
    team.PassAtt = game.PassAttempts;
    team.PassComp = game.PassCompletions;
    team.RushAtt = game.RunAttempts;
    team.RushYards = game.RushingYardage;
}

} // namespace torq::league
