#pragma once
// Which league file is the current one: the league chosen on the league screen is kept in the
// user's settings store and opened again at the next start.
#include <string>
#include <vector>

namespace torq::league {

// The league every installation has.
inline constexpr const char* kDefaultLeague = "99 Torq";

// The league to open at start-up: the one stored under "Torq Zerizodu 99" / "League" /
// "Current League" when its file is in the program folder or the save folder, otherwise
// "99 Torq".
std::string StartupLeagueName();
// Keeps the chosen league for the next start.
void RememberLeague(const std::string& name);
// The name (file name without ".lge") of a league file's path.
std::string LeagueNameOfPath(const std::string& path);
// Every league of the program folder and the save folder: file names matching "*.lge",
// sorted, each name once.
std::vector<std::string> LeagueFiles();

} // namespace torq::league
