#include "game/league/clsSimulateGame.h"

#include "game/core/modTorqFootball.h"
#include "platform/Rounding.h"

namespace torq::league {

int32_t SimulationDraw(double r, int32_t lo, int32_t hi) {
    const double span = static_cast<double>(hi) - static_cast<double>(lo) + 1.0;
    return static_cast<int32_t>(platform::IntFloor(r * span + lo));
}

int32_t clsSimulateGame::Rand(int32_t lo, int32_t hi) {
    return SimulationDraw(RandomFraction(), lo, hi);
}

void clsSimulateGame::SimulateGame() {
    SimulatePassing();
    SimulateRushing();
    SimulateDefenceAndKicking();
    SimulateTotals();
}

void clsSimulateGame::SimulatePassing() {
    PassAttempts = Rand(10, 45);
    // With more than ten passes thrown, at least ten are caught.
    PassCompletions = PassAttempts == 10 ? Rand(0, 10) : Rand(10, PassAttempts);
    const float ratio = static_cast<float>(PassCompletions) / static_cast<float>(PassAttempts) * 100.0f;
    PassPercentage = platform::CLng(ratio);

    PassingYardage = 0;
    PassingTDs = 0;
    if (PassCompletions > 0) {
        for (int32_t i = 0; i < PassCompletions; ++i) {
            const int32_t longest = Rand(3, 40);
            PassingYardage += Rand(3, longest);
        }
        PassingTDs = Rand(0, 4);
    }
}

void clsSimulateGame::SimulateRushing() {
    RunAttempts = Rand(5, 20);
    RushingYardage = 0;
    for (int32_t i = 0; i < RunAttempts; ++i) {
        // A run can lose up to five yards; when the longest is below -5 the draw turns the
        // range round (see SimulationDraw).
        const int32_t longest = Rand(-5, 25);
        RushingYardage += Rand(-5, longest);
    }
    RushingTDs = Rand(0, 2);
}

void clsSimulateGame::SimulateDefenceAndKicking() {
    SacksFor = Rand(0, 2);
    InterceptionsFor = Rand(0, 2);
    FumblesLost = Rand(0, 1);
    TacklesMade = Rand(0, 18);

    FieldGoalAttempts = Rand(0, 4);
    FieldGoals = Rand(0, FieldGoalAttempts);
    const int32_t misses = FieldGoalAttempts - FieldGoals;
    SinglePoints = misses > 0 ? Rand(0, misses) : 0;
}

void clsSimulateGame::SimulateTotals() {
    GrossYards = PassingYardage + RushingYardage;
    // Below 95 gross yards the upper end is under 10 and the draw gives g + 1 to 10.
    const int32_t upper = platform::CLng(static_cast<double>(GrossYards) / 10.0);
    FirstDowns = Rand(10, upper);

    Penalties = Rand(5, 10);
    PenaltyYards = Rand(5 * Penalties, 15 * Penalties);
    NetYards = GrossYards - PenaltyYards;

    TimeOfPossesion = Rand(25, 40);
    TotalPointsScored = 7 * (RushingTDs + PassingTDs) + 3 * FieldGoals + SinglePoints;
}

} // namespace torq::league
