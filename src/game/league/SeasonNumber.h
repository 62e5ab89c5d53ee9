#pragma once
// The number of the season the league is playing, 1 for a league that has only ever had one.
#include "platform/Database.h"

#include <cstdint>

namespace torq::league {

// The current season's number; 1 when the league keeps no season number (its table is
// missing or empty, or holds no number from 1 up).
int32_t CurrentSeasonNumber(platform::Database& db);

} // namespace torq::league
