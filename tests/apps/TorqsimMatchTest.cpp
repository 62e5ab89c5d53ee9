// torqsim match as other tools run it: one JSON object with the agreed field names, the same
// object for the same seed, and a plain refusal for a team the league does not have.
#include "platform/Process.h"

#include <gtest/gtest.h>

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
                             "\"time_outs_used\""}) {
        EXPECT_NE(first.find(name), std::string::npos) << name;
    }
}

TEST(TorqsimMatch, AnUnknownTeamIsRefused) {
    std::string out;
    EXPECT_EQ(RunSim(1, "Nowhere Nobodies", &out), 1);
    EXPECT_EQ(out.find("\"score\""), std::string::npos);
}

} // namespace
