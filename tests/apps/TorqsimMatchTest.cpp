// torqsim match as other tools run it: one JSON object with the agreed field names, the same
// object for the same seed, and a plain refusal for a team the league does not have.
#include "game/league/MatchJson.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <vector>
#include <string>

namespace {

const std::string Sim = std::string(TORQ_PROGRAM_DIR) + "/torqsim";

int RunSim(uint32_t seed, const std::string& home, std::string* out, const std::string& tieResolution = "0") {
    return platform::RunProgram(Sim,
                                {"match", "--home", home, "--visitors", "St. John's Whalers", "--seed",
                                 std::to_string(seed), "--quarter-minutes", "1", "--json", "--tie-resolution",
                                 tieResolution},
                                out);
}

TEST(TorqsimMatch, PrintsOneJsonObjectWithTheAgreedNamesTheSameForTheSameSeed) {
    std::string first, second;
    ASSERT_EQ(RunSim(4, "Calgary Chinooks", &first), 0) << first;
    ASSERT_EQ(RunSim(4, "Calgary Chinooks", &second), 0) << second;
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.front(), '{');
    for (const char* name : {"\"seed\": 4",
                             "\"quarters\"",
                             "\"game_seconds\"",
                             "\"plays\"",
                             "\"frames\"",
                             "\"home\"",
                             "\"visitors\"",
                             "\"name\": \"Calgary Chinooks\"",
                             "\"name\": \"St. John's Whalers\"",
                             "\"score\"",
                             "\"first_downs\"",
                             "\"pass_att\"",
                             "\"pass_comp\"",
                             "\"pass_yards\"",
                             "\"rush_att\"",
                             "\"rush_yards\"",
                             "\"penalties\"",
                             "\"penalty_yards\"",
                             "\"possession_s\"",
                             "\"touchdowns\"",
                             "\"converts_kick\"",
                             "\"converts_play\"",
                             "\"field_goals_att\"",
                             "\"field_goals\"",
                             "\"singles\"",
                             "\"punts\"",
                             "\"time_outs_used\"",
                             "\"sacks\"",
                             "\"interceptions\"",
                             "\"fumbles_lost\"",
                             "\"longest_run\""}) {
        EXPECT_NE(first.find(name), std::string::npos) << name;
    }
}

// The number after "name": in the JSON text.
int NumberAfter(const std::string& json, const std::string& name) {
    const size_t at = json.find("\"" + name + "\": ");
    return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + name.size() + 4);
}

// The number after "name": in the object of one side ("home" or "visitors").
int SideNumber(const std::string& json, const std::string& side, const std::string& name) {
    const size_t at = json.find("\"" + side + "\": {");
    return at == std::string::npos ? -1 : NumberAfter(json.substr(at), name);
}

// Every game-clock second is some side's possession, and only one side's: the two add up to
// the seconds the match ran, also when a play call takes the clock past a minute or the end of
// a quarter, and when a sudden-death score ends a period early.
TEST(TorqsimMatch, QuartersAreThosePlayedAndAgreeWithTheGameSecondsAndPossession) {
    struct Case {
        uint32_t seed;
        const char* tieResolution;
    };
    for (const Case c : {Case{4, "0"}, Case{8, "0"}, Case{1, "0"}, Case{2, "0"}, Case{7, "0"}, Case{10, "0"},
                         Case{1, "1"}, Case{7, "1"}}) {
        std::string out;
        ASSERT_EQ(RunSim(c.seed, "Calgary Chinooks", &out, c.tieResolution), 0) << out;
        const int quarters = NumberAfter(out, "quarters");
        const int seconds = NumberAfter(out, "game_seconds");
        EXPECT_GE(quarters, 4) << out;
        // Four one-minute quarters, then five-minute periods while the scores are level (a
        // sudden-death period ends at its first score).
        if (std::string(c.tieResolution) == "0") EXPECT_EQ(seconds, 4 * 60 + (quarters - 4) * 5 * 60) << out;
        EXPECT_EQ(SideNumber(out, "home", "possession_s") + SideNumber(out, "visitors", "possession_s"),
                  seconds)
            << out;
    }
}

// Each side's "players" add up to its own figures: passers' attempts, completions and yards,
// carriers' carries and yards, catches and receivers' yards; the other side's defenders made
// its sacks and interceptions; no more touchdowns are credited than were scored.
TEST(TorqsimMatch, EachSidesPlayersAddUpToItsFigures) {
    using torq::league::JsonObject;
    int64_t sacks = 0, interceptions = 0, touchdowns = 0;
    for (uint32_t seed : {2u, 5u, 9u, 13u}) {
        SCOPED_TRACE(seed);
        std::string out;
        ASSERT_EQ(RunSim(seed, "Hamilton Forgemen", &out), 0) << out;
        const std::optional<JsonObject> report = JsonObject::Parse(out);
        ASSERT_TRUE(report.has_value()) << out;
        for (const char* sideName : {"home", "visitors"}) {
            SCOPED_TRACE(sideName);
            const JsonObject* side = report->Object(sideName);
            const JsonObject* other = report->Object(sideName == std::string("home") ? "visitors" : "home");
            ASSERT_TRUE(side && other);
            auto sum = [](const JsonObject* team, const char* key) {
                int64_t total = 0;
                for (const JsonObject* p : team->Array("players")) total += p->Number(key).value_or(0);
                return total;
            };
            const int64_t passYards = side->Number("pass_yards").value_or(-1);
            EXPECT_EQ(sum(side, "pass_att"), side->Number("pass_att"));
            EXPECT_EQ(sum(side, "pass_comp"), side->Number("pass_comp"));
            EXPECT_EQ(sum(side, "pass_yards"), passYards);
            EXPECT_EQ(sum(side, "rush_att"), side->Number("rush_att"));
            EXPECT_EQ(sum(side, "rush_yards"), side->Number("rush_yards"));
            EXPECT_EQ(sum(side, "receptions"), side->Number("pass_comp"));
            EXPECT_EQ(sum(side, "rec_yards"), passYards);
            EXPECT_EQ(sum(side, "pass_int"), side->Number("interceptions"));
            EXPECT_EQ(sum(other, "sacks"), side->Number("sacks"));
            EXPECT_EQ(sum(other, "interceptions"), side->Number("interceptions"));
            EXPECT_EQ(sum(side, "pass_td"), sum(side, "rec_td"));
            EXPECT_LE(sum(side, "pass_td") + sum(side, "rush_td"), side->Number("touchdowns").value_or(0));
            EXPECT_GT(sum(other, "tackles"), 0);
            sacks += side->Number("sacks").value_or(0);
            interceptions += side->Number("interceptions").value_or(0);
            touchdowns += sum(side, "pass_td") + sum(side, "rush_td");
        }
    }
    EXPECT_GT(sacks, 0) << "matches without a sack prove nothing about them";
    EXPECT_GT(interceptions + touchdowns, 0);
}

TEST(TorqsimMatch, AnUnknownTeamIsRefused) {
    std::string out;
    EXPECT_EQ(RunSim(1, "Nowhere Nobodies", &out), 1);
    EXPECT_EQ(out.find("\"score\""), std::string::npos);
}

// A team against itself, and frames that could not be saved, are refused as bad usage before
// any match is played.
TEST(TorqsimMatch, ATeamAgainstItselfAndFramesThatCannotBeSavedAreRefused) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("torqsim-not-a-folder-" + std::to_string(::getpid()));
    std::ofstream(file) << "a file, so no folder can be made below it";
    const std::vector<std::vector<std::string>> cases = {
        {"match", "--home", "Calgary Chinooks", "--visitors", "Calgary Chinooks"},
        {"match", "--home", "Calgary Chinooks", "--visitors", "St. John's Whalers", "--frames",
         (file / "frames").string()},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.back());
        std::string out;
        EXPECT_EQ(platform::RunProgram(Sim, args, &out), 2);
        EXPECT_EQ(out, "") << "no match was played";
    }
    std::filesystem::remove(file);
}

} // namespace
