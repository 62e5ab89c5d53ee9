#pragma once
// One team's simulated game. The fast simulation does not look at rosters, ratings or
// playbooks: every figure is drawn from a fixed range, in a fixed order, from the game's one
// random source, so a seeded run always simulates the same game.
#include <cstdint>

namespace torq::league {

// Rand(lo, hi) for a given r in [0, 1): Int(r * (hi - lo + 1) + lo), Int() being the floor
// also for negative values. When hi < lo the same formula gives a value from hi + 1 to lo
// (Rand(10, 9) is always 10); the simulation relies on that for its first-down draw.
int32_t SimulationDraw(double r, int32_t lo, int32_t hi);

class clsSimulateGame {
public:
    int32_t PassAttempts = 0, PassCompletions = 0, PassPercentage = 0;
    int32_t PassingYardage = 0, PassingTDs = 0;
    int32_t RunAttempts = 0, RushingYardage = 0, RushingTDs = 0;
    int32_t GrossYards = 0;
    int32_t Penalties = 0, PenaltyYards = 0;
    int32_t NetYards = 0;
    int32_t FirstDowns = 0;
    int32_t SacksFor = 0, InterceptionsFor = 0, FumblesLost = 0, TacklesMade = 0;
    int32_t FieldGoalAttempts = 0, FieldGoals = 0, SinglePoints = 0;
    int32_t TimeOfPossesion = 0; // minutes
    int32_t TotalPointsScored = 0;

    // Draws every figure of the game, from RandomNumber's generator.
    void SimulateGame();

private:
    // Rand(lo, hi) with a fresh r from the game's generator.
    static int32_t Rand(int32_t lo, int32_t hi);
    void SimulatePassing();
    void SimulateRushing();
    void SimulateDefenceAndKicking();
    void SimulateTotals();
};

} // namespace torq::league
