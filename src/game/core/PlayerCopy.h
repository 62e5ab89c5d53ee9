#pragma once
// The player's own copy of a league. An installed game never writes its content: the league,
// its rosters and its playbooks are copied into the save folder the first time the league is
// needed, and read and written there afterwards. When a newer game meets an older copy, the
// content version stamped in each file (SQLite's user_version) decides what happens:
//  - the league and the rosters hold the player's season and are kept as they are;
//  - files the copy lacks (a new team's roster and playbook) are added beside it;
//  - a playbook is replaced when the shipped one is newer, and a file that is no longer a
//    database is replaced; in both cases the old file is first renamed to a dated backup.
#include <string>
#include <vector>

namespace torq {

struct PlayerCopyReport {
    std::vector<std::string> Added;    // copied into the player's folder (relative paths)
    std::vector<std::string> Replaced; // replaced by newer shipped content
    std::vector<std::string> Backups;  // full paths of the backups of the replaced files
    std::vector<std::string> Errors;   // what could not be copied, and why
};

// Brings the player's copy of league (its name, without ".lge") in `player` up to date with
// the content shipped in `shipped`. date (YYYY-MM-DD) names the backups.
PlayerCopyReport UpdatePlayerCopy(const std::string& shipped, const std::string& player,
                                  const std::string& league, const std::string& date);

// Renames path to "<path>.<date>.bak" (a number is added when that name is taken) and says
// where it went; false when the rename failed.
bool MoveToDatedBackup(const std::string& path, const std::string& date, std::string* backup);

// The content version stored in a database file; -1 when the file is not a database.
int StoredContentVersion(const std::string& path);

// The path of a league's file for opening it. When the game saves outside the program folder,
// the player's copy is first made or brought up to date (once per league and process).
std::string LeagueFilePath(const std::string& league);

// A roster or playbook path as the league names it ("Teams\X.pbk"): the player's copy when
// there is one, else the program folder's file.
std::string TeamFilePath(const std::string& relative);

// Today's date as YYYY-MM-DD (UTC), for backup names.
std::string TodayForBackups();

} // namespace torq
