#pragma once
// The tables a league keeps beyond its settings, teams and schedule: the season number, the
// playoff games of the season and the champions of every finished season. A league written
// before seasons had numbers has none of them; they are made the first time something is
// written to them, all together in one transaction, and every reader takes a missing table
// for an empty one.
#include "platform/Database.h"

#include <functional>
#include <string>

namespace torq::league {

// Whether the league file holds a table of this name.
bool TableExists(platform::Database& db, const std::string& table);

// Whether a table of the file has this column (letter case ignored).
bool ColumnExists(platform::Database& db, const std::string& table, const std::string& column);

// Makes the missing season tables. Inside a transaction it becomes part of it; otherwise it is
// a transaction of its own.
void EnsureSeasonTables(platform::Database& db);

// Runs work inside the transaction already open, or in one of its own that commits when work
// returns and rolls back when it throws.
void InOneTransaction(platform::Database& db, const std::function<void()>& work);

} // namespace torq::league
