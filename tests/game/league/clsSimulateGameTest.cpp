// The draws of one team's simulated game: the draw formula itself, and every figure of many
// seeded games inside its range and consistent with the others.
#include "game/core/modTorqFootball.h"
#include "game/league/clsSimulateGame.h"
#include "platform/Clock.h"
#include "platform/Rounding.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace torq::league {
namespace {

TEST(SimulationDraw, FloorFormulaIncludingTurnedRanges) {
    struct Case {
        double r;
        int32_t lo, hi, expected;
    };
    const double nearlyOne = 0.999999;
    for (Case c : {
             Case{0.0, 10, 45, 10},
             Case{nearlyOne, 10, 45, 45},
             Case{0.5, 10, 45, 28},
             Case{0.0, -5, 25, -5},
             Case{nearlyOne, -5, 25, 25},
             Case{0.1, -5, 0, -5}, // floor, not truncation towards zero (-4.4 -> -5)
             Case{0.0, -5, -5, -5},
             Case{nearlyOne, -5, -5, -5},
             // hi < lo: the same formula gives hi + 1 to lo.
             Case{0.0, 10, 9, 10},
             Case{nearlyOne, 10, 9, 10}, // exactly 9: always 10
             Case{0.0, 10, 5, 10},
             Case{0.5, 10, 5, 8},
             Case{nearlyOne, 10, 5, 6},
             Case{0.0, 10, 0, 10},
             Case{nearlyOne, 10, 0, 1},
             Case{0.9, -5, -8, -7}, // -6.8 -> -7 (truncation would give -6)
             Case{0.0, 10, -3, 10},
             Case{nearlyOne, 10, -3, -2},
         }) {
        EXPECT_EQ(SimulationDraw(c.r, c.lo, c.hi), c.expected) << c.r << " " << c.lo << " " << c.hi;
    }
}

// Many seeded games: each member against its own range, the figures against each other, and
// the extremes that must turn up among so many games.
class ManyGames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        wasVirtual_ = platform::ClockIsVirtual();
        platform::UseVirtualClock(true); // the generator mixes in the tick count
        games_ = new std::vector<clsSimulateGame>;
        for (uint64_t seed = 1; seed <= 20000; ++seed) {
            SeedRandomNumbers(seed);
            clsSimulateGame game;
            game.SimulateGame();
            games_->push_back(game);
        }
    }
    static void TearDownTestSuite() {
        delete games_;
        games_ = nullptr;
        platform::UseVirtualClock(wasVirtual_);
    }
    static const std::vector<clsSimulateGame>& Games() { return *games_; }

private:
    static std::vector<clsSimulateGame>* games_;
    static bool wasVirtual_;
};
bool ManyGames::wasVirtual_ = false;
std::vector<clsSimulateGame>* ManyGames::games_ = nullptr;

TEST_F(ManyGames, FixedRangesAreMetExactly) {
    struct Member {
        const char* name;
        int32_t clsSimulateGame::*field;
        int32_t lo, hi;
    };
    using G = clsSimulateGame;
    for (Member m :
         {Member{"PassAttempts", &G::PassAttempts, 10, 45}, Member{"RunAttempts", &G::RunAttempts, 5, 20},
          Member{"RushingTDs", &G::RushingTDs, 0, 2}, Member{"SacksFor", &G::SacksFor, 0, 2},
          Member{"InterceptionsFor", &G::InterceptionsFor, 0, 2},
          Member{"FumblesLost", &G::FumblesLost, 0, 1}, Member{"TacklesMade", &G::TacklesMade, 0, 18},
          Member{"FieldGoalAttempts", &G::FieldGoalAttempts, 0, 4},
          Member{"FieldGoals", &G::FieldGoals, 0, 4}, Member{"SinglePoints", &G::SinglePoints, 0, 4},
          Member{"Penalties", &G::Penalties, 5, 10}, Member{"PenaltyYards", &G::PenaltyYards, 25, 150},
          Member{"TimeOfPossesion", &G::TimeOfPossesion, 25, 40}, Member{"PassingTDs", &G::PassingTDs, 0, 4},
          Member{"PassCompletions", &G::PassCompletions, 0, 45},
          Member{"PassPercentage", &G::PassPercentage, 0, 100}}) {
        int32_t least = std::numeric_limits<int32_t>::max(), most = std::numeric_limits<int32_t>::min();
        for (const G& g : Games()) {
            least = std::min(least, g.*m.field);
            most = std::max(most, g.*m.field);
        }
        // Every range is small against 20000 games: both ends must turn up, nothing beyond.
        EXPECT_EQ(least, m.lo) << m.name;
        EXPECT_EQ(most, m.hi) << m.name;
    }
}

TEST_F(ManyGames, PassingFollowsTheAttempts) {
    bool tenAttemptsNoneCaught = false, elevenAttemptsTenCaught = false, elevenAttemptsAllCaught = false;
    for (const clsSimulateGame& g : Games()) {
        if (g.PassAttempts == 10) {
            EXPECT_LE(g.PassCompletions, 10);
            tenAttemptsNoneCaught |= g.PassCompletions == 0;
        } else {
            // More than ten thrown: at least ten caught.
            EXPECT_GE(g.PassCompletions, 10);
            EXPECT_LE(g.PassCompletions, g.PassAttempts);
        }
        if (g.PassAttempts == 11) {
            elevenAttemptsTenCaught |= g.PassCompletions == 10;
            elevenAttemptsAllCaught |= g.PassCompletions == 11;
        }
        const float ratio =
            static_cast<float>(g.PassCompletions) / static_cast<float>(g.PassAttempts) * 100.0f;
        EXPECT_EQ(g.PassPercentage, platform::CLng(ratio));
        if (g.PassCompletions == 0) {
            EXPECT_EQ(g.PassingYardage, 0);
            EXPECT_EQ(g.PassingTDs, 0);
        } else {
            // Each catch gains 3 to 40 yards.
            EXPECT_GE(g.PassingYardage, 3 * g.PassCompletions);
            EXPECT_LE(g.PassingYardage, 40 * g.PassCompletions);
        }
    }
    EXPECT_TRUE(tenAttemptsNoneCaught);
    EXPECT_TRUE(elevenAttemptsTenCaught);
    EXPECT_TRUE(elevenAttemptsAllCaught);
}

TEST_F(ManyGames, RushingCanLoseYards) {
    int32_t leastRushing = 0, leastNet = std::numeric_limits<int32_t>::max();
    for (const clsSimulateGame& g : Games()) {
        EXPECT_GE(g.RushingYardage, -5 * g.RunAttempts);
        EXPECT_LE(g.RushingYardage, 25 * g.RunAttempts);
        leastRushing = std::min(leastRushing, g.RushingYardage);
        leastNet = std::min(leastNet, g.NetYards);
    }
    EXPECT_LT(leastRushing, 0);
    EXPECT_LT(leastNet, 100); // a poor game nets little
}

TEST_F(ManyGames, DerivedFiguresAndTheFinalScore) {
    for (const clsSimulateGame& g : Games()) {
        EXPECT_EQ(g.GrossYards, g.PassingYardage + g.RushingYardage);
        EXPECT_EQ(g.NetYards, g.GrossYards - g.PenaltyYards);
        EXPECT_GE(g.PenaltyYards, 5 * g.Penalties);
        EXPECT_LE(g.PenaltyYards, 15 * g.Penalties);
        EXPECT_LE(g.FieldGoals, g.FieldGoalAttempts);
        EXPECT_LE(g.SinglePoints, g.FieldGoalAttempts - g.FieldGoals); // only misses give a single
        EXPECT_EQ(g.TotalPointsScored, 7 * (g.RushingTDs + g.PassingTDs) + 3 * g.FieldGoals + g.SinglePoints);

        // First downs from 10 to a tenth of the gross yards (halves to even); below 95 yards
        // the turned range gives g + 1 to 10.
        const int32_t upper = platform::CLng(g.GrossYards / 10.0);
        if (upper >= 10) {
            EXPECT_GE(g.FirstDowns, 10);
            EXPECT_LE(g.FirstDowns, upper);
        } else {
            EXPECT_GE(g.FirstDowns, upper + 1);
            EXPECT_LE(g.FirstDowns, 10);
        }
    }
}

TEST(clsSimulateGame, SameSeedSameGameAndDrawsDiffer) {
    const bool wasVirtual = platform::ClockIsVirtual();
    platform::UseVirtualClock(true);
    auto play = [](uint64_t seed) {
        SeedRandomNumbers(seed);
        clsSimulateGame g;
        g.SimulateGame();
        return std::vector<int32_t>{g.PassAttempts, g.PassCompletions,  g.PassingYardage,
                                    g.RunAttempts,  g.RushingYardage,   g.Penalties,
                                    g.PenaltyYards, g.TotalPointsScored};
    };
    EXPECT_EQ(play(77), play(77));
    // Two games drawn one after the other are not copies of each other.
    SeedRandomNumbers(5);
    clsSimulateGame first, second;
    first.SimulateGame();
    second.SimulateGame();
    EXPECT_FALSE(first.PassingYardage == second.PassingYardage &&
                 first.RushingYardage == second.RushingYardage && first.PenaltyYards == second.PenaltyYards);
    platform::UseVirtualClock(wasVirtual);
}

} // namespace
} // namespace torq::league
