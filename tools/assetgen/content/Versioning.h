#pragma once
// A rebuild never destroys a person's league: the league and roster files that a season
// writes to are made only when they are missing, or when the content shipped here is newer
// than the one they were made from; the old file is then kept as a dated backup beside it.
// The content version lives in the file itself (SQLite's user_version).
#include "platform/Database.h"

#include <functional>
#include <string>

namespace assetgen {

// Bump when the shipped league (teams, schedule, settings) changes.
constexpr int kLeagueContentVersion = 2;
// Bump when the shipped rosters change.
constexpr int kRosterContentVersion = 1;
// Bump when the shipped playbooks change. Playbooks are written anew on every run; a player's
// copy of an older one is replaced (with a backup) by a newer game.
constexpr int kPlaybookContentVersion = 1;

enum class ShippedFileAction { Created, Kept, Replaced };

struct ShippedFileResult {
    ShippedFileAction Action = ShippedFileAction::Kept;
    std::string BackupPath; // when replaced
};

// Writes the database file at path through fill() (into a new file that then takes the
// path's place) unless a file of this version or newer is already there. An older file is
// first renamed to "<path>.<date>.bak" (a number is added when that name is taken).
ShippedFileResult WriteShippedDatabase(const std::string& path, int version, const std::string& date,
                                       const std::function<void(platform::Database&)>& fill);

} // namespace assetgen
