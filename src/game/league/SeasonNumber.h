#pragma once
// The league's season number: 1 for the first season, one more for every "New Season".
#include <cstdint>

namespace platform {
class Database;
}

namespace torq::league {

// The season being played; 1 when the league has no season table or it holds no number.
int32_t CurrentSeasonNumber(platform::Database& db);

// Stores the season number (making the season tables when they are missing).
void SetCurrentSeasonNumber(platform::Database& db, int32_t season);

} // namespace torq::league
