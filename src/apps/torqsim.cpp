// The headless tool: plays computer-against-computer matches and league seasons through the
// real match code, for checks, benchmarks and the league's own simulation.
//
//   torqsim match --home NAME --visitors NAME [--seed N] [--quarter-minutes M] [--json]
//                 [--frames DIR --every K] [--league NAME] [--league-week W] [--time-limit S]
//                 [--tie-resolution N] [--plays FILE]
//   torqsim survey --matches N [--seed S] [--quarter-minutes M] [--json] [--league NAME]
//                  [--passers-hold]
//   torqsim season [--seed N] [--week] [--league NAME]
//   torqsim league --report [--json] [--league NAME]
#include "CommandLine.h"
#include "game/flow/MatchRunner.h"
#include "game/flow/MatchSurvey.h"
#include "game/flow/PlayRecorder.h"
#include "game/league/FastSimulation.h"
#include "game/league/LeagueChoice.h"
#include "game/league/LeagueMatchProcess.h"
#include "game/league/LeagueReport.h"
#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"
#include "game/league/LeagueWriteCheck.h"
#include "game/league/Season.h"
#include "platform/Backend.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "game/core/PlayerCopy.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const Usage =
    "Usage:\n"
    "  torqsim match --home NAME --visitors NAME [--seed N] [--quarter-minutes M] [--json]\n"
    "                [--frames DIR --every K] [--league NAME] [--league-week W] [--time-limit S]\n"
    "                [--tie-resolution N] [--plays FILE]\n"
    "      plays a whole computer-against-computer match and prints the final score and both\n"
    "      teams' statistics (as JSON with --json); --frames saves every K-th frame as PNG in DIR;\n"
    "      --league-week W plays the game of week W of the league (the current week, not yet\n"
    "      played) and writes its result there; --league names the league file (default \"99 Torq\");\n"
    "      --time-limit S abandons a match still running after S seconds, writing nothing, and\n"
    "      ends with exit code 3;\n"
    "      --tie-resolution N settles a match level after four quarters as \"Tie Games\" does:\n"
    "      0 five-minute periods until one ends with the scores apart (the default), 1 sudden\n"
    "      death (five-minute periods until the first score), 2 the match ends in a tie;\n"
    "      --plays FILE writes a record of every down and kick to FILE, one JSON object a line\n"
    "  torqsim survey --matches N [--seed S] [--quarter-minutes M] [--json] [--league NAME]\n"
    "                 [--passers-hold]\n"
    "      plays N computer-against-computer matches in this process, the league's teams in\n"
    "      every ordered pair in turn, seeds S, S+1, ... (S 1 unless given), and prints from\n"
    "      the record of their downs: per carry the mean, median, share at or behind the line\n"
    "      and share of 20 yards or more, also left and right of the centre (the carrier's X\n"
    "      where he crossed the line, or went down behind it, against the ball's spot at the\n"
    "      snap); per pass the completion, yards per attempt, sack share of drop-backs,\n"
    "      interception share, the frames from the snap to the throw and to the first defender\n"
    "      within reach of the passer, and the median of the latter over the drop-backs\n"
    "      behind the line; punts, field goals and points per 100 scrimmage plays;\n"
    "      the ten plays the computer called most and the largest share; for each team the\n"
    "      calls made from every formation of its playbook and the formations never called;\n"
    "      home and visitors' wins and ties (as one JSON object with --json); --passers-hold\n"
    "      has every passer take his drop and hold the ball, as a person who has not yet\n"
    "      thrown, to measure how long the protection keeps the rush off him\n"
    "  torqsim season [--seed N] [--week] [--league NAME]\n"
    "      plays every unplayed game of the current week (every remaining week without --week)\n"
    "      through the match engine, each in a child torqsim, writes the results to the league\n"
    "      and moves to the next week once a week is complete; after the last week it plays\n"
    "      the playoffs round by round and names the champion; the league is the one the game\n"
    "      opens at start unless --league names another\n"
    "  torqsim league --report [--json] [--league NAME]\n"
    "      prints the season's standings (division by division, in order), its playoff games\n"
    "      and the champion of every finished season (as one JSON object with --json)\n"
    "Exit codes: 0 done, 1 failed (the reason on stderr), 2 bad usage, 3 a match abandoned by\n"
    "--time-limit.\n";

constexpr int ExitBadUsage = 2;
constexpr int ExitAbandoned = torq::league::kMatchAbandonedExitCode;

// What a match abandoned by --time-limit says, made before the alarm is set: the alarm's
// handler may only write it and end the process (nothing else is safe in a signal handler).
// Ending at once writes nothing: a league result is written only when the match ends, in one
// transaction that the database rolls back if it was cut off, and the report and the record of
// the downs come after the match.
char abandonMessage[160];
size_t abandonLength = 0;

extern "C" void AbandonMatch(int) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, abandonMessage, abandonLength);
    ::_exit(ExitAbandoned);
}

void SetTimeLimit(unsigned seconds) {
    const int n = std::snprintf(abandonMessage, sizeof abandonMessage,
                                "torqsim: the match did not end within %u seconds and was abandoned; "
                                "nothing was written.\n",
                                seconds);
    abandonLength = n > 0 ? std::min(static_cast<size_t>(n), sizeof abandonMessage - 1) : 0;
    struct sigaction action {};
    action.sa_handler = AbandonMatch;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

struct MatchOptions {
    std::string Home, Visitors;
    std::optional<uint32_t> Seed;
    int QuarterMinutes = 0; // 0: the league's own quarter length
    bool Json = false;
    std::string FramesFolder;
    int Every = 1;
    std::string League = torq::league::kDefaultLeague;
    std::optional<int16_t> LeagueWeek; // a league game of this week
    unsigned TimeLimit = 0;            // seconds of real time; 0: none
    int32_t TieGameResolution = 0;     // "Tie Games": 0, 1 or 2
    std::string PlaysFile;             // the record of every down, JSON Lines ("" none)
};

struct SurveyOptions {
    torq::SurveyOptions Run; // what the survey plays
    bool Json = false;
};

struct LeagueOptions {
    bool Report = false;
    bool Json = false;
    std::string League; // "": the league the game opens at start
};

struct SeasonOptions {
    std::optional<uint32_t> Seed;
    bool CurrentWeekOnly = false;
    std::string League; // "": the league the game opens at start
};

bool ReadLeague(apps::CommandLine& line, std::string* league) {
    std::optional<std::string> name = line.Value();
    if (!name || name->empty() || name->find_first_of("/\\") != std::string::npos)
        return std::fprintf(stderr, "torqsim: --league needs a league name of the program folder\n"), false;
    *league = *name;
    return true;
}

bool Bad(const std::string& reason) {
    std::fprintf(stderr, "torqsim: %s\n", reason.c_str());
    return false;
}

bool ReadSeed(apps::CommandLine& line, std::optional<uint32_t>* seed) {
    std::optional<int64_t> v = apps::ParseNumber(line.Value(), 0, UINT32_MAX);
    if (!v) return Bad("--seed needs a number from 0 to 4294967295");
    *seed = static_cast<uint32_t>(*v);
    return true;
}

bool ReadMatch(apps::CommandLine& line, MatchOptions* m) {
    bool everyGiven = false;
    while (!line.Done()) {
        const std::string word = line.Next();
        if (word == "--home" || word == "--visitors") {
            std::optional<std::string> name = line.Value();
            if (!name || name->empty()) return Bad(word + " needs a team name");
            (word == "--home" ? m->Home : m->Visitors) = *name;
        } else if (word == "--seed") {
            if (!ReadSeed(line, &m->Seed)) return false;
        } else if (word == "--quarter-minutes") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 1, 60);
            if (!v) return Bad("--quarter-minutes needs a number from 1 to 60");
            m->QuarterMinutes = static_cast<int>(*v);
        } else if (word == "--json") {
            m->Json = true;
        } else if (word == "--frames") {
            std::optional<std::string> dir = line.Value();
            if (!dir || dir->empty()) return Bad("--frames needs a folder");
            m->FramesFolder = *dir;
        } else if (word == "--every") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 1, 1000000);
            if (!v) return Bad("--every needs a number of frames from 1 up");
            m->Every = static_cast<int>(*v);
            everyGiven = true;
        } else if (word == "--league") {
            if (!ReadLeague(line, &m->League)) return false;
        } else if (word == "--time-limit") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 1, 86400);
            if (!v) return Bad("--time-limit needs a number of seconds from 1 up");
            m->TimeLimit = static_cast<unsigned>(*v);
        } else if (word == "--tie-resolution") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 0, 2);
            if (!v) return Bad("--tie-resolution needs 0, 1 or 2");
            m->TieGameResolution = static_cast<int32_t>(*v);
        } else if (word == "--plays") {
            std::optional<std::string> file = line.Value();
            if (!file || file->empty()) return Bad("--plays needs a file");
            m->PlaysFile = *file;
        } else if (word == "--league-week") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 1, 32767);
            if (!v) return Bad("--league-week needs a week number from 1 up");
            m->LeagueWeek = static_cast<int16_t>(*v);
        } else {
            return Bad("unknown option \"" + word + "\" for match");
        }
    }
    if (m->Home.empty() || m->Visitors.empty()) return Bad("match needs --home and --visitors");
    if (m->Home == m->Visitors) return Bad("--home and --visitors name the same team");
    if (everyGiven && m->FramesFolder.empty()) return Bad("--every goes with --frames");
    return true;
}

bool ReadSurvey(apps::CommandLine& line, SurveyOptions* s) {
    while (!line.Done()) {
        const std::string word = line.Next();
        if (word == "--matches") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 1, 100000);
            if (!v) return Bad("--matches needs a number from 1 up");
            s->Run.Matches = static_cast<int>(*v);
        } else if (word == "--seed") {
            std::optional<uint32_t> seed;
            if (!ReadSeed(line, &seed)) return false;
            s->Run.Seed = *seed;
        } else if (word == "--quarter-minutes") {
            std::optional<int64_t> v = apps::ParseNumber(line.Value(), 1, 60);
            if (!v) return Bad("--quarter-minutes needs a number from 1 to 60");
            s->Run.QuarterMinutes = static_cast<int>(*v);
        } else if (word == "--json") {
            s->Json = true;
        } else if (word == "--passers-hold") {
            s->Run.PassersHold = true;
        } else if (word == "--league") {
            if (!ReadLeague(line, &s->Run.League)) return false;
        } else {
            return Bad("unknown option \"" + word + "\" for survey");
        }
    }
    if (s->Run.Matches <= 0) return Bad("survey needs --matches");
    return true;
}

bool ReadSeason(apps::CommandLine& line, SeasonOptions* s) {
    while (!line.Done()) {
        const std::string word = line.Next();
        if (word == "--seed") {
            if (!ReadSeed(line, &s->Seed)) return false;
        } else if (word == "--week") {
            s->CurrentWeekOnly = true;
        } else if (word == "--league") {
            if (!ReadLeague(line, &s->League)) return false;
        } else {
            return Bad("unknown option \"" + word + "\" for season");
        }
    }
    return true;
}

bool ReadLeagueCommand(apps::CommandLine& line, LeagueOptions* l) {
    while (!line.Done()) {
        const std::string word = line.Next();
        if (word == "--report") {
            l->Report = true;
        } else if (word == "--json") {
            l->Json = true;
        } else if (word == "--league") {
            if (!ReadLeague(line, &l->League)) return false;
        } else {
            return Bad("unknown option \"" + word + "\" for league");
        }
    }
    if (!l->Report) return Bad("league needs --report");
    return true;
}

// A league game gets a result only when "Play Selected" would start it: of the current week,
// on the schedule and not played yet. Empty when it may be played.
std::string RefuseLeagueGame(const MatchOptions& m) {
    try {
        platform::DatabasePtr league = platform::Database::Open(torq::LeagueFilePath(m.League));
        const torq::league::GameCheck check =
            torq::league::CheckScheduledGame(*league, *m.LeagueWeek, m.Home, m.Visitors);
        if (!check.Ok()) return check.Message;
        // A result that could not be written would be a match played for nothing.
        return torq::league::LeagueWriteFault(*league);
    } catch (const platform::DatabaseError& e) {
        return std::string("the league cannot be read: ") + e.what();
    }
}

// One match on a headless back end of its own, seeded as the match is when a seed was given.
torq::MatchReport PlayHeadless(const torq::MatchRunOptions& o, bool seeded) {
    platform::BackendOptions backend;
    backend.Kind = platform::BackendKind::Headless;
    if (seeded && o.Seed) {
        backend.Seed = *o.Seed;
        backend.HasSeed = true;
    }
    platform::Start(backend);
    torq::MatchReport r = torq::RunMatch(o);
    platform::Shutdown();
    return r;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    const bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f && std::fclose(f) != 0) return Bad("cannot write \"" + path + "\"");
    return ok || Bad("cannot write \"" + path + "\"");
}

// The frames' folder is made and tried before the match, so that a match is never played for
// pictures that cannot be saved.
bool FramesFolderWritable(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string trial = folder + "/.torqsim-trial";
    std::FILE* f = std::fopen(trial.c_str(), "w");
    if (!f) return Bad("cannot write frames to \"" + folder + "\"");
    std::fclose(f);
    std::filesystem::remove(trial, error);
    return true;
}

int RunMatch(const MatchOptions& m) {
    if (!m.FramesFolder.empty() && !FramesFolderWritable(m.FramesFolder)) return ExitBadUsage;
    if (m.LeagueWeek) {
        const std::string refusal = RefuseLeagueGame(m);
        if (!refusal.empty()) {
            std::fprintf(stderr, "torqsim: %s\n", refusal.c_str());
            return 1;
        }
    }
    // A match that has not ended by then is abandoned, and whoever waits for it hears of a
    // failure instead of waiting forever.
    if (m.TimeLimit > 0) SetTimeLimit(m.TimeLimit);
    torq::MatchRunOptions o;
    o.Home = m.Home;
    o.Visitors = m.Visitors;
    o.Seed = m.Seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
    o.QuarterMinutes = m.QuarterMinutes;
    o.FramesFolder = m.FramesFolder;
    o.Every = m.Every;
    o.League = m.League;
    o.LeagueGame = m.LeagueWeek.has_value();
    o.Week = m.LeagueWeek.value_or(1);
    o.TieGameResolution = m.TieGameResolution;
    torq::PlayRecorder recorder;
    if (!m.PlaysFile.empty()) o.Recorder = &recorder;
    const torq::MatchReport r = PlayHeadless(o, m.Seed.has_value());
    if (!r.Played) {
        std::fprintf(stderr, "torqsim: %s\n", r.Error.c_str());
        return 1;
    }
    if (m.LeagueWeek && !r.ResultWritten) {
        std::fprintf(stderr, "torqsim: the result could not be written to the league\n");
        return 1;
    }
    if (!m.PlaysFile.empty() && !WriteTextFile(m.PlaysFile, torq::PlayRecordsJsonLines(recorder.Records())))
        return 1;
    const std::string text = m.Json ? torq::MatchReportJson(r) + "\n" : torq::MatchReportText(r);
    std::fputs(text.c_str(), stdout);
    return 0;
}

int RunSurvey(const SurveyOptions& s) {
    const torq::SurveyOptions& o = s.Run;
    std::vector<torq::SurveyMatch> matches;
    const std::string error = torq::RunSurvey(
        o, [](const torq::MatchRunOptions& m) { return PlayHeadless(m, true); }, &matches);
    if (!error.empty()) {
        std::fprintf(stderr, "torqsim: %s\n", error.c_str());
        return 1;
    }
    torq::PlaybookFormations playbooks;
    try {
        playbooks = torq::LeaguePlaybookFormations(o.League);
    } catch (const platform::DatabaseError& e) {
        std::fprintf(stderr, "torqsim: the playbooks cannot be read: %s\n", e.what());
    }
    const torq::SurveyFigures f = torq::Summarise(matches, playbooks);
    const std::string text = s.Json ? torq::SurveyJson(f, matches) + "\n" : torq::SurveyText(f);
    std::fputs(text.c_str(), stdout);
    return 0;
}

void PrintWeek(platform::Database& league, const torq::league::WeekRun& run) {
    // A playoff week says which round it is: "week 19 (Division Semi-Finals): ...".
    const std::string round = torq::league::PlayoffWeekCaption(league, run.Week);
    const std::string week = std::to_string(run.Week) + (round.empty() ? "" : " (" + round + ")");
    for (const torq::league::LeagueMatchResult& g : run.Results)
        std::printf("week %s: %s %d at %s %d\n", week.c_str(), g.Visitors.Name.c_str(), g.Visitors.Score,
                    g.Home.Name.c_str(), g.Home.Score);
    for (const std::string& failure : run.Failures) std::printf("not played: %s\n", failure.c_str());
    if (run.Advanced)
        std::printf("week %d is complete; week %d is the current week\n", run.Week, run.CurrentWeek);
    // The last week stays current once it is complete: then the schedule is done.
    if (!run.Advanced && run.Failures.empty())
        std::printf("the season is over: every game of the schedule has been played\n");
    std::fflush(stdout);
}

// Each game is a child torqsim (a match ends its process); this one only reads their reports
// and moves the week on.
int RunSeason(const SeasonOptions& s) {
    const std::string leagueName = s.League.empty() ? torq::league::StartupLeagueName() : s.League;
    platform::DatabasePtr league;
    try {
        league = platform::Database::Open(torq::LeagueFilePath(leagueName));
        torq::league::CurrentWeekOfSchedule(*league);
    } catch (const platform::DatabaseError& e) {
        std::fprintf(stderr, "torqsim: the league \"%s\" cannot be read: %s\n", leagueName.c_str(), e.what());
        return 1;
    }
    torq::league::ShareProgramFolderWithChildren();
    std::optional<uint32_t> seed = s.Seed;
    // Seeds are handed out in the schedule's order before the games run, so the same seed
    // gives the same season however the games overlap.
    auto prepare =
        [&](const torq::league::ScheduledGameRow& g) -> std::function<torq::league::LeagueMatchResult()> {
        const std::optional<uint32_t> gameSeed = seed;
        if (seed) ++*seed; // every game its own match, and the same season for the same seed
        return [leagueName, g, gameSeed] {
            return torq::league::RunLeagueMatchProcess(leagueName, g.Week, g.Home, g.Visitors, gameSeed);
        };
    };
    // A week's games are played on all cores at once, each by its own child.
    const int together = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool failed = false;
    for (;;) {
        const torq::league::WeekRun run = torq::league::PlayCurrentWeekTogether(*league, prepare, together);
        PrintWeek(*league, run);
        failed = failed || !run.Failures.empty();
        if (s.CurrentWeekOnly || !run.Advanced || !run.Failures.empty()) break;
    }
    if (const std::optional<torq::league::Champion> champion = torq::league::SeasonChampion(*league))
        std::printf("champion of season %d: %s wins %s\n", champion->Season, champion->Team.c_str(),
                    champion->Championship.c_str());
    return failed ? 1 : 0;
}

int RunLeague(const LeagueOptions& l) {
    const std::string leagueName = l.League.empty() ? torq::league::StartupLeagueName() : l.League;
    try {
        platform::DatabasePtr league = platform::Database::Open(torq::LeagueFilePath(leagueName));
        const torq::league::LeagueReport report = torq::league::ReadLeagueReport(*league);
        const std::string text =
            l.Json ? torq::league::LeagueReportJson(report) + "\n" : torq::league::LeagueReportText(report);
        std::fputs(text.c_str(), stdout);
    } catch (const platform::DatabaseError& e) {
        std::fprintf(stderr, "torqsim: the league \"%s\" cannot be read: %s\n", leagueName.c_str(), e.what());
        return 1;
    }
    return 0;
}

int Main(int argc, char** argv) {
    apps::CommandLine line(argc, argv);
    if (line.Done()) {
        std::fputs(Usage, stderr);
        return ExitBadUsage;
    }
    const std::string command = line.Next();
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "match") {
        MatchOptions m;
        if (!ReadMatch(line, &m)) return std::fputs(Usage, stderr), ExitBadUsage;
        return RunMatch(m);
    }
    if (command == "survey") {
        SurveyOptions s;
        if (!ReadSurvey(line, &s)) return std::fputs(Usage, stderr), ExitBadUsage;
        return RunSurvey(s);
    }
    if (command == "season") {
        SeasonOptions s;
        if (!ReadSeason(line, &s)) return std::fputs(Usage, stderr), ExitBadUsage;
        return RunSeason(s);
    }
    if (command == "league") {
        LeagueOptions l;
        if (!ReadLeagueCommand(line, &l)) return std::fputs(Usage, stderr), ExitBadUsage;
        return RunLeague(l);
    }
    std::fprintf(stderr, "torqsim: unknown command \"%s\"\n", command.c_str());
    std::fputs(Usage, stderr);
    return ExitBadUsage;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        // A league that cannot be written (locked, full, changed under us) ends here: the
        // result's transaction has been rolled back.
        std::fprintf(stderr, "torqsim: %s\n", e.what());
        return 1;
    }
}
