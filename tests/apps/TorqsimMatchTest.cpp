// torqsim match as other tools run it: one JSON object with the agreed field names, the same
// object for the same seed, and a plain refusal for a team the league does not have.
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string Sim = std::string(TORQ_PROGRAM_DIR) + "/torqsim";

int RunSim(uint32_t seed, const std::string& home, std::string* out) {
    return platform::RunProgram(Sim,
                                {"match", "--home", home, "--visitors", "St. John's Whalers", "--seed",
                                 std::to_string(seed), "--quarter-minutes", "1", "--json"},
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

TEST(TorqsimMatch, QuartersAreThosePlayedAndAgreeWithTheGameSeconds) {
    for (uint32_t seed : {4u, 8u}) {
        std::string out;
        ASSERT_EQ(RunSim(seed, "Calgary Chinooks", &out), 0) << out;
        const int quarters = NumberAfter(out, "quarters");
        // Four one-minute quarters, then five-minute periods while the scores are level.
        EXPECT_GE(quarters, 4) << out;
        EXPECT_EQ(NumberAfter(out, "game_seconds"), 4 * 60 + (quarters - 4) * 5 * 60) << out;
    }
}

TEST(TorqsimMatch, AnUnknownTeamIsRefused) {
    std::string out;
    EXPECT_EQ(RunSim(1, "Nowhere Nobodies", &out), 1);
    EXPECT_EQ(out.find("\"score\""), std::string::npos);
}

} // namespace
