#pragma once
// The lines a stored box score shows: those of a match played through the engine, or those
// of a fast simulation, whichever decided the game.
#include "game/league/FastSimulation.h"
#include "game/league/GameStatistics.h"

#include <vector>

namespace torq::league {

// Home figure, caption, visitors' figure; a figure the game did not keep shows "-".
std::vector<BoxScoreLine> StoredBoxScoreLines(const StoredBoxScore& box);

} // namespace torq::league
