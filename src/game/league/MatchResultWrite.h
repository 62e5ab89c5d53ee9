#pragma once
// Writing a league match that was played through the match window into the league database.
#include "game/field/clsTorqTeam.h"
#include "game/league/GameStatistics.h"
#include "platform/Database.h"

#include <cstdint>
#include <optional>

namespace torq {

// Writes a league game's result at the end of a match: the schedule row of the week and home
// team, then both teams' season rows, as one transaction (all or nothing). home and visitors
// are what befell each side's passing (the match counts them), from which both teams' sacks
// and interceptions are written; stats, when given, are the game's box scores and players'
// lines, written in the same transaction.
void WriteLeagueMatchResult(platform::Database& league, int16_t week, const PassingLosses& home,
                            const PassingLosses& visitors,
                            std::optional<league::GameStatistics> stats = std::nullopt);

} // namespace torq
