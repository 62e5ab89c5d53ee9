/*
 * Plays one league game in a child torqsim process and turns its JSON report into a result the
 * game can show. RunLeagueMatchProcess first checks the team files and whether the league can be
 * written. It then starts the program from TorqsimPath with the LeagueMatchArguments command line
 * and hands the captured output to ReadMatchReport, which reads each side through ReadSide.
 * MatchBoxScore and CopyIntoTeam only read a result that has already been produced.
 * ShareProgramFolderWithChildren sets TORQ_HOME in this process's environment so that children
 * started afterwards inherit it.
 */
#include "game/league/LeagueMatchProcess.h"

#include "game/field/clsTorqTeam.h"
#include "game/league/MatchJson.h"
#include "game/league/LeagueWriteCheck.h"
#include "game/league/TeamFiles.h"
#include "platform/Files.h"
#include "platform/Process.h"

#include <cstdlib>

namespace torq::league {

namespace {

// A side counts only when it has both "name" and "score". Every other figure is optional and keeps
// its default of 0 when its key is missing. Each value is narrowed to int32_t without a range
// check.
bool ReadSide(const JsonObject* o, MatchSide* side) {
    if (!o) return false;
    const std::optional<std::string> name = o->Text("name");
    const std::optional<int64_t> score = o->Number("score");
    if (!name || !score) return false;
    side->Name = *name;
    // The lambda writes nothing when the key is absent or holds text rather than a number, so a
    // default survives a partial report.
    auto read = [o](const char* key, int32_t* field) {
        if (std::optional<int64_t> v = o->Number(key)) *field = static_cast<int32_t>(*v);
    };
    read("score", &side->Score);
    read("first_downs", &side->FirstDowns);
    read("pass_att", &side->PassAtt);
    read("pass_comp", &side->PassComp);
    read("pass_yards", &side->PassYards);
    read("rush_att", &side->RushAtt);
    read("rush_yards", &side->RushYards);
    read("penalties", &side->Penalties);
    read("penalty_yards", &side->PenaltyYards);
    read("touchdowns", &side->Touchdowns);
    read("field_goals_att", &side->FieldGoalsAttempted);
    read("field_goals", &side->FieldGoals);
    read("singles", &side->Singles);
    read("punts", &side->Punts);
    // Array yields nothing when "players" is absent, so a report without player lines gives an
    // empty Players list rather than a failure.
    for (const JsonObject* p : o->Array("players")) {
        PlayerGameLine line;
        line.TeamName = side->Name;
        if (std::optional<int64_t> n = p->Number("number")) line.Number = static_cast<int32_t>(*n);
        line.Name = p->Text("name").value_or("");
        line.Position = p->Text("position").value_or("");
        // PlayerStatFields pairs each JSON key with a member pointer, so a new player statistic
        // needs only a new entry there, not a change in this loop.
        for (const PlayerStatField& f : PlayerStatFields())
            if (std::optional<int64_t> v = p->Number(f.JsonKey)) line.*f.Member = static_cast<int32_t>(*v);
        side->Players.push_back(std::move(line));
    }
    return true;
}

// Joins two figures with a slash; Slash(12, 7) gives "12/7".
std::string Slash(int32_t a, int32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

} // namespace

// The league is the file name without ".lge". "--seed" is appended only when a seed is given, so
// it is the last option of the command line.
std::vector<std::string> LeagueMatchArguments(const std::string& league, int32_t week,
                                              const std::string& home, const std::string& visitors,
                                              std::optional<uint32_t> seed) {
    std::vector<std::string> args = {"match",
                                     "--league",
                                     league,
                                     "--home",
                                     home,
                                     "--visitors",
                                     visitors,
                                     "--league-week",
                                     std::to_string(week),
                                     "--json",
                                     "--time-limit",
                                     std::to_string(kMatchTimeLimitSeconds)};
    if (seed) {
        args.push_back("--seed");
        args.push_back(std::to_string(*seed));
    }
    return args;
}

// Played stays false on either failure. When only the visitors side is missing, Home may already
// be filled, so callers must test Played before using the sides.
LeagueMatchResult ReadMatchReport(const std::string& json) {
    LeagueMatchResult result;
    const std::optional<JsonObject> report = JsonObject::Parse(json);
    if (!report) {
        result.Error = "The match report could not be read.";
        return result;
    }
    // Both sides must be present; because the || short-circuits, the visitors are not read when
    // the home side fails.
    if (!ReadSide(report->Object("home"), &result.Home) ||
        !ReadSide(report->Object("visitors"), &result.Visitors)) {
        result.Error = "The match report lacks a team's result.";
        return result;
    }
    result.Played = true;
    return result;
}

// Copies only the name, score, first downs, pass attempts and completions, and rush attempts and
// yards. Score is narrowed to int16_t.
void CopyIntoTeam(const MatchSide& side, clsTorqTeam& team) {
    team.Name = side.Name;
    team.Score = static_cast<int16_t>(side.Score);
    team.FirstDowns = side.FirstDowns;
    team.PassAtt = side.PassAtt;
    team.PassComp = side.PassComp;
    team.RushAtt = side.RushAtt;
    team.RushYards = side.RushYards;
}

// Each caption line applies the same figure lambda to Home and then to Visitors, which keeps the
// home figure first on every line.
std::vector<BoxScoreLine> MatchBoxScore(const LeagueMatchResult& m) {
    auto line = [&](const char* caption, auto figure) {
        return BoxScoreLine{caption, figure(m.Home), figure(m.Visitors)};
    };
    using S = const MatchSide&;
    // Net Offense is passing plus rushing yards less penalty yards, e.g. 210 + 90 - 35 = 255. The
    // passing line for 30 attempts, 18 completions and 210 yards reads "30/18/210".
    return {
        line("Score", [](S s) { return std::to_string(s.Score); }),
        line("First Downs", [](S s) { return std::to_string(s.FirstDowns); }),
        line("Passes Att / Comp / Yards",
             [](S s) { return Slash(s.PassAtt, s.PassComp) + "/" + std::to_string(s.PassYards); }),
        line("Rushes / Yards", [](S s) { return Slash(s.RushAtt, s.RushYards); }),
        line("Team Losses", [](S s) { return Slash(s.Penalties, s.PenaltyYards); }),
        line("Net Offense", [](S s) { return std::to_string(s.PassYards + s.RushYards - s.PenaltyYards); }),
        line("Touchdowns", [](S s) { return std::to_string(s.Touchdowns); }),
        line("Field Goals Att / Made", [](S s) { return Slash(s.FieldGoalsAttempted, s.FieldGoals); }),
        line("Singles / Punts", [](S s) { return Slash(s.Singles, s.Punts); }),
    };
}

std::string TorqsimPath() {
    // In the build tree torqsim sits in the program folder; installed, it sits beside the game
    // in PREFIX/bin while the content is in PREFIX/share.
    const std::string inProgramFolder = platform::ResolvePath("torqsim");
    if (platform::FileExists(inProgramFolder)) return inProgramFolder;
    return platform::ExecutableFolder() + "/torqsim";
}

void ShareProgramFolderWithChildren() {
    // The children find the same save folder from it: the user folder for installed or
    // read-only content (they inherit HOME and XDG_DATA_HOME), else the program folder.
    const std::string folder = platform::ProgramFolder();
    const char* current = std::getenv("TORQ_HOME");
    // The variable is written only when it is unset or differs. Repeated calls therefore leave the
    // environment as it is.
    if (!current || folder != current) ::setenv("TORQ_HOME", folder.c_str(), 1);
}

LeagueMatchResult RunLeagueMatchProcess(const std::string& league, int32_t week, const std::string& home,
                                        const std::string& visitors, std::optional<uint32_t> seed) {
    // A team whose roster or playbook cannot be used, or a league that cannot take the result,
    // is refused here in the game's words before any child starts (the child would refuse it
    // too, but only say so on its own).
    std::string refusal = GameTeamFilesFault(league, home, visitors);
    // The write check runs only when the team files pass, so the person is told about the first
    // fault found, and the league file is not opened when a team is already refused.
    if (refusal.empty()) refusal = LeagueWriteFault(league);
    if (!refusal.empty()) {
        LeagueMatchResult refused;
        refused.Error = refusal;
        return refused;
    }
    std::string output;
    // The child's printed report is collected into output. A negative code is treated as a failure
    // to start, any other non-zero code as the engine's own exit status.
    const int code = platform::RunProgram(TorqsimPath(),
                                          LeagueMatchArguments(league, week, home, visitors, seed), &output);
    if (code != 0) {
        LeagueMatchResult failed;
        if (code < 0)
            failed.Error = "The match engine (torqsim) could not be started.";
        else if (code == kMatchAbandonedExitCode)
            failed.Error = "The match did not end within " + std::to_string(kMatchTimeLimitSeconds) +
                           " seconds and was abandoned; nothing was written.";
        else
            failed.Error = "The match engine (torqsim) ended with code " + std::to_string(code) + ".";
        return failed;
    }
    LeagueMatchResult result = ReadMatchReport(output);
    // The report must name the very pairing that was asked for. If it does not, Played goes back
    // to false so that no caller uses figures from another game.
    if (result.Played && (result.Home.Name != home || result.Visitors.Name != visitors)) {
        result.Played = false;
        result.Error = "The match engine reported another game.";
    }
    return result;
}

} // namespace torq::league
