// The headless tool: plays computer-against-computer matches and league seasons through the
// real match code, for checks, benchmarks and the league's own simulation.
//
//   torqsim match --home NAME --visitors NAME [--seed N] [--quarter-minutes M] [--json]
//                 [--frames DIR --every K]
//   torqsim season [--seed N] [--week]
#include "CommandLine.h"
#include "game/flow/MatchRunner.h"
#include "platform/Backend.h"

#include <ctime>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

const char* const Usage =
    "Usage:\n"
    "  torqsim match --home NAME --visitors NAME [--seed N] [--quarter-minutes M] [--json]\n"
    "                [--frames DIR --every K]\n"
    "      plays a whole computer-against-computer match and prints the final score and both\n"
    "      teams' statistics (as JSON with --json); --frames saves every K-th frame as PNG in DIR\n"
    "  torqsim season [--seed N] [--week]\n"
    "      plays the league's schedule (only the current week with --week) through the match\n"
    "      engine and writes the results to the league\n";

constexpr int ExitBadUsage = 2;
constexpr int ExitNotBuilt = 3;

struct MatchOptions {
    std::string Home, Visitors;
    std::optional<uint32_t> Seed;
    int QuarterMinutes = 0; // 0: the league's own quarter length
    bool Json = false;
    std::string FramesFolder;
    int Every = 1;
};

struct SeasonOptions {
    std::optional<uint32_t> Seed;
    bool CurrentWeekOnly = false;
};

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
        } else {
            return Bad("unknown option \"" + word + "\" for match");
        }
    }
    if (m->Home.empty() || m->Visitors.empty()) return Bad("match needs --home and --visitors");
    if (everyGiven && m->FramesFolder.empty()) return Bad("--every goes with --frames");
    return true;
}

bool ReadSeason(apps::CommandLine& line, SeasonOptions* s) {
    while (!line.Done()) {
        const std::string word = line.Next();
        if (word == "--seed") {
            if (!ReadSeed(line, &s->Seed)) return false;
        } else if (word == "--week") {
            s->CurrentWeekOnly = true;
        } else {
            return Bad("unknown option \"" + word + "\" for season");
        }
    }
    return true;
}

int NotBuilt() {
    std::printf("torqsim: the match engine is not built yet\n");
    return ExitNotBuilt;
}

int RunMatch(const MatchOptions& m) {
    platform::BackendOptions backend;
    backend.Kind = platform::BackendKind::Headless;
    if (m.Seed) {
        backend.Seed = *m.Seed;
        backend.HasSeed = true;
    }
    platform::Start(backend);
    torq::MatchRunOptions o;
    o.Home = m.Home;
    o.Visitors = m.Visitors;
    o.Seed = m.Seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
    o.QuarterMinutes = m.QuarterMinutes;
    o.FramesFolder = m.FramesFolder;
    o.Every = m.Every;
    const torq::MatchReport r = torq::RunMatch(o);
    platform::Shutdown();
    if (!r.Played) {
        std::fprintf(stderr, "torqsim: %s\n", r.Error.c_str());
        return 1;
    }
    const std::string text = m.Json ? torq::MatchReportJson(r) + "\n" : torq::MatchReportText(r);
    std::fputs(text.c_str(), stdout);
    return 0;
}
int RunSeason(const SeasonOptions&) {
    return NotBuilt();
}

} // namespace

int main(int argc, char** argv) {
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
    if (command == "season") {
        SeasonOptions s;
        if (!ReadSeason(line, &s)) return std::fputs(Usage, stderr), ExitBadUsage;
        return RunSeason(s);
    }
    std::fprintf(stderr, "torqsim: unknown command \"%s\"\n", command.c_str());
    std::fputs(Usage, stderr);
    return ExitBadUsage;
}
