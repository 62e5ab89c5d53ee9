#pragma once
// "New Season": once the champion is decided the league starts again with the same teams,
// rosters and playbooks. The records are cleared (every team's wins, losses, ties, points and
// season totals; the old schedule with its results and its playoff games), a new alternating
// double round robin is made, week 1 becomes the current week and the season number counts up.
// The champions' list is kept. All of it is one transaction: a failing write leaves the league
// as it was.
#include <cstdint>

namespace platform {
class Database;
}

namespace torq::league {

// Whether "New Season" may be offered: the season's champion is decided.
bool SeasonFinished(platform::Database& db);

// Starts the next season; returns its number. Throws platform::DatabaseError (nothing changed)
// when the season is not finished or the league cannot be written.
int32_t StartNewSeason(platform::Database& db);

} // namespace torq::league
