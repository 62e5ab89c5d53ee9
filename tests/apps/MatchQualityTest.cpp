// Whole computer-against-computer matches of the shipped league, played by torqsim with the
// league's own quarter length, must look like football: both sides run and pass, most passes
// are caught, drives gain first downs more often than they end in punts, and the scores are
// the sums of their scoring plays and stay in the range of real scores. A seeded survey of
// several dozen matches holds the balance of the football to the league's figures: carries,
// passes, sacks and interceptions, punts, field goals and points per play, the spread of the
// computer's calls, and the time the protection gives a passer who holds the ball.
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
        // Even a side run off the field in a blowout carries the ball a few times.
        EXPECT_GE(s.N("rush_att"), 2);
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

// The number after "key": that follows "within": in the survey's JSON ("" for the top level).
double Figure(const std::string& json, const std::string& within, const std::string& key) {
    size_t at = 0;
    if (!within.empty()) {
        at = json.find("\"" + within + "\": ");
        if (at == std::string::npos) return -1e9;
        at += within.size() + 4;
    }
    at = json.find("\"" + key + "\": ", at);
    return at == std::string::npos ? -1e9 : std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

std::string SurveyJson(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"survey", "--matches", "36", "--seed", "11", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string out;
    EXPECT_EQ(platform::RunProgram(Sim, args, &out), 0) << out;
    return out;
}

// The league's figures, a little wider than the goals over two hundred matches since three
// dozen matches are a smaller sample.
TEST(MatchBalance, ASurveyOfSeededMatchesKeepsTheLeaguesFigures) {
    const std::string j = SurveyJson({});
    SCOPED_TRACE(j.substr(0, 1200));
    const struct {
        const char* Within;
        const char* Key;
        double Low, High;
    } figures[] = {
        {"carries", "mean", 4.5, 7.0},
        {"carries", "median", 3.0, 5.0},
        {"carries", "at_or_behind_line", 0.0, 0.20},
        {"carries", "twenty_or_more", 0.0, 0.08},
        {"passes", "completion", 0.58, 0.70},
        {"passes", "yards_per_attempt", 6.0, 9.0},
        {"passes", "sack_share", 0.04, 0.11},
        {"passes", "interception_share", 0.01, 0.045},
        {"", "points_per_100", 28.0, 60.0},
        {"", "punts_per_100", 6.0, 14.0},
        {"", "field_goals_per_100", 3.0, 10.0},
        {"", "largest_share", 0.0, 0.15},
    };
    for (const auto& f : figures) {
        const double v = Figure(j, f.Within, f.Key);
        EXPECT_GE(v, f.Low) << f.Within << " " << f.Key;
        EXPECT_LE(v, f.High) << f.Within << " " << f.Key;
    }
    // Runs to either side of the centre gain about the same.
    EXPECT_NEAR(Figure(j, "carries_left", "mean"), Figure(j, "carries_right", "mean"), 2.0);
}

TEST(MatchBalance, APasserWhoHoldsTheBallHasTwoAndAHalfSecondsBehindHisLine) {
    const std::string j = SurveyJson({"--passers-hold"});
    EXPECT_GT(Figure(j, "passes", "drop_backs"), 300);
    EXPECT_GE(Figure(j, "passes", "median_seconds_to_pressure"), 2.5) << j.substr(0, 1200);
}

} // namespace
