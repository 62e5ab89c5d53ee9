// Whole computer-against-computer matches of the shipped league, played by torqsim with the
// league's own quarter length, must look like football: both sides run and pass, most passes
// are caught, drives gain first downs more often than they end in punts, and the scores are
// the sums of their scoring plays and stay in the range of real scores.
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string Sim = std::string(TORQ_PROGRAM_DIR) + "/torqsim";

struct Side {
    std::string Json;
    int N(const std::string& name) const {
        const size_t at = Json.find("\"" + name + "\": ");
        EXPECT_NE(at, std::string::npos) << name;
        return at == std::string::npos ? 0 : std::atoi(Json.c_str() + at + name.size() + 4);
    }
};

struct Match {
    std::string Label;
    Side Home, Visitors;
};

Match Play(const std::string& home, const std::string& visitors, uint32_t seed) {
    std::string out;
    const int rc = platform::RunProgram(
        Sim, {"match", "--home", home, "--visitors", visitors, "--seed", std::to_string(seed), "--json"},
        &out);
    EXPECT_EQ(rc, 0) << out;
    Match m;
    m.Label = home + " v " + visitors + ", seed " + std::to_string(seed) + ": " + out;
    const size_t split = out.find("\"visitors\"");
    EXPECT_NE(split, std::string::npos) << out;
    if (split == std::string::npos) return m;
    m.Home.Json = out.substr(0, split);
    m.Visitors.Json = out.substr(split);
    return m;
}

class MatchQuality : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const struct {
            const char* Home;
            const char* Visitors;
            uint32_t Seed;
        } pairs[] = {
            {"Calgary Chinooks", "Ottawa Lumberjacks", 3},
            {"Edmonton Northstars", "Winnipeg Voyageurs", 5},
            {"Hamilton Forgemen", "Victoria Tidebreakers", 8},
            {"Quebec Citadelles", "Saskatoon Harvesters", 13},
            {"St. John's Whalers", "Calgary Chinooks", 21},
            {"Winnipeg Voyageurs", "Hamilton Forgemen", 34},
            {"Saskatoon Harvesters", "St. John's Whalers", 55},
            {"Ottawa Lumberjacks", "Quebec Citadelles", 89},
        };
        Matches = new std::vector<Match>;
        for (const auto& p : pairs) Matches->push_back(Play(p.Home, p.Visitors, p.Seed));
    }
    static void TearDownTestSuite() {
        delete Matches;
        Matches = nullptr;
    }
    static std::vector<Match>* Matches;

    template <typename Each> static void ForEachSide(Each each) {
        for (const Match& m : *Matches) {
            SCOPED_TRACE(m.Label);
            each(m.Home);
            each(m.Visitors);
        }
    }
};

std::vector<Match>* MatchQuality::Matches = nullptr;

TEST_F(MatchQuality, BothSidesRunAndPassAndMostPassesAreCaught) {
    int attempts = 0, completions = 0, passYards = 0, carries = 0, rushYards = 0;
    ForEachSide([&](const Side& s) {
        EXPECT_GE(s.N("pass_comp"), 3);
        EXPECT_LE(s.N("pass_comp"), s.N("pass_att"));
        EXPECT_GE(s.N("rush_att"), 4);
        attempts += s.N("pass_att");
        completions += s.N("pass_comp");
        passYards += s.N("pass_yards");
        carries += s.N("rush_att");
        rushYards += s.N("rush_yards");
    });
    ASSERT_GT(attempts, 0);
    ASSERT_GT(carries, 0);
    const double completionRate = static_cast<double>(completions) / attempts;
    EXPECT_GE(completionRate, 0.5);
    EXPECT_LE(completionRate, 0.85);
    // A catch gains some yards on average and a run gains a few; neither loses ground.
    const double perCatch = static_cast<double>(passYards) / completions;
    EXPECT_GE(perCatch, 5.0);
    EXPECT_LE(perCatch, 25.0);
    const double perCarry = static_cast<double>(rushYards) / carries;
    EXPECT_GE(perCarry, 1.0);
    EXPECT_LE(perCarry, 12.0);
}

TEST_F(MatchQuality, DrivesGainMoreFirstDownsThanTheyPunt) {
    int firstDowns = 0, punts = 0;
    ForEachSide([&](const Side& s) {
        firstDowns += s.N("first_downs");
        punts += s.N("punts");
    });
    EXPECT_GT(firstDowns, punts);
    EXPECT_GT(punts, 0); // and some drives stall
}

TEST_F(MatchQuality, ScoresAreTheirScoringPlaysAndLookLikeRealScores) {
    int touchdowns = 0, fieldGoals = 0;
    for (const Match& m : *Matches) {
        SCOPED_TRACE(m.Label);
        EXPECT_GT(m.Home.N("score") + m.Visitors.N("score"), 0);
    }
    ForEachSide([&](const Side& s) {
        const int fromPlays = 6 * s.N("touchdowns") + s.N("converts_kick") + 2 * s.N("converts_play") +
                              3 * s.N("field_goals") + s.N("singles");
        EXPECT_EQ(s.N("score"), fromPlays);
        EXPECT_LE(s.N("score"), 60);
        EXPECT_LE(s.N("field_goals"), s.N("field_goals_att"));
        touchdowns += s.N("touchdowns");
        fieldGoals += s.N("field_goals");
    });
    // Drives end in touchdowns and in field goals, not in one kind of score only.
    EXPECT_GT(touchdowns, 0);
    EXPECT_GT(fieldGoals, 0);
}

} // namespace
